// The end of a record sequence whose part failed: the record's own box, where it has one.
#include "common/frame/record_sequence.h"

int Record_Write_Failed(Record_Box box) {
  return box == kRecordBoxToo ? Show_Write_Error() : kStatusWriteError;
}

int Record_Read_Failed(Record_Box box) {
  return box == kRecordBoxToo ? Show_Read_Error() : kStatusReadError;
}
