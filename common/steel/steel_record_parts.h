// The rows of the record parts that every component record shares, for its part table
// (common/frame/record_sequence.h): the material part `material` and the fastener part `bolts`.
#pragma once

#include "common/frame/record_sequence.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"

// The material part: filled from the steel-grade table by its check, then written and read.
template <typename Record>
constexpr Record_Part<Record> kMaterial_Part_Of =
    Field_Part<&Record::material, Fill_Material_Part, Write_Material_Part, Read_Material_Part>;

// The fastener part: its check derives the bolt values from size, class and state.
template <typename Record>
constexpr Record_Part<Record> kBolt_Part_Of =
    Field_Part<&Record::bolts, Derive_Bolt_Part, Write_Bolt_Part, Read_Bolt_Part>;
