# The two set-up commands of the README: `make demo` and `make test`.
# Both install the Debian packages that are missing (as root), configure, build and run.

PACKAGES := cmake g++ make pkg-config libgtest-dev libcminpack-dev liblapack-dev libopenblas-dev libxml2-utils poppler-utils libcairo2-dev libpango1.0-dev fonts-dejavu-core \
  libx11-dev librsvg2-dev xvfb xdotool
JOBS     := $(shell nproc 2>/dev/null || echo 2)

BENCH_PACKAGES := libbenchmark-dev

.PHONY: all deps build release test demo bench clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES) $(EXTRA_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing || exit 1; \
	  else \
	    echo "missing Debian packages:$$missing"; \
	    echo "install them as root: apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DZORB_SANITIZE=ON
	cmake --build build -j $(JOBS)

release: deps
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZORB_TESTS=OFF
	cmake --build build-release -j $(JOBS)

test: build
	cd build && ctest --output-on-failure -j $(JOBS)

demo: release
	sh data/demo/run_demo.sh build-release

# Benchmarks of the optimised build (not part of `make test`), run in this order; each one runs
# even when one before it failed, and the target fails at the end naming those above their limits
# or that could not run. LAPACK runs on one thread (OpenBLAS starts no threads of its own), and
# ZORB_BENCH_LIMIT_SCALE, when set, scales every limit.
BENCHES := tension_splice_bench thin_walled_bench hinged_column_base_bench pocket_foundation_bench \
  section_solver_bench section_engine_bench weld_check_bench rc_section_bench plate_solver_bench \
  plate_analysis_bench section_library_bench cranebeam_bench column_base_bench foundation_bench \
  window_redraw_bench

bench: EXTRA_PACKAGES = $(BENCH_PACKAGES)
bench: deps
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZORB_TESTS=OFF -DZORB_BENCH=ON
	cmake --build build-release -j $(JOBS) --target $(BENCHES) typcheck profile_database
	@failed=""; export OPENBLAS_NUM_THREADS=1; \
	for b in $(BENCHES); do build-release/bench/$$b || failed="$$failed $$b"; done; \
	JOBS=$(JOBS) sh bench/start_up_cost.sh build-release || failed="$$failed start_up_cost.sh"; \
	JOBS=$(JOBS) sh bench/cranebeam_check_cost.sh build-release || failed="$$failed cranebeam_check_cost.sh"; \
	if [ -n "$$failed" ]; then echo "bench: above its limit or failed:$$failed"; exit 1; fi

clean:
	rm -rf build build-release
