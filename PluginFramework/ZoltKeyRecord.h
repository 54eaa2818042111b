#pragma once

// The record of the keys generator scripts read, for the test that every
// value a script writes into C has a declared C role (ZoltCRole.h).
//
// While the environment variable KUVO_RECORD_KEYS names a file, the program
// and its plug-ins append one line per event to it, fields separated by tabs:
//   read  <key>                 a script asks a key (ZoltGetParamString, ZoltGetParamInteger)
//   role  <key> <role>          a plug-in that declares the key is asked it
//   done  <key>                 the script's query of the key has ended
//   field <key> <role>          a script reads a setting through a plug-in's own
//                               accessor ("-" for a setting without a role)
//   hand  <key> <role> <value>  a value handed to a script (as a line shows it)
//   bad   <key> <role> <value>  a value handed to a script is not what its role takes
// A key a script reads is declared when a role line of it lies between its
// read and done lines, or its field line names a role. Without the variable
// nothing is recorded and nothing is checked: the cost is one test of a flag.

#include "PluginFramework/ZoltCRole.h"

#include <cstdint>
#include <string_view>

class CZoltpApp;
class CZoltpDocument;

// Whether keys are recorded (the variable is read once per library).
bool ZoltKeyRecording();

void ZoltRecordKeyRead(std::string_view key);
void ZoltRecordKeyDone(std::string_view key);
void ZoltRecordKeyRole(std::string_view key, const ZoltCRole& role);
// A read through a plug-in's own accessor: key and role (null: none) in one line.
void ZoltRecordField(std::string_view key, const ZoltCRole* role);
// A value handed to a script in its role: a "hand" line, and a "bad" line when
// the role does not take it.
void ZoltRecordHanded(std::string_view key, const ZoltCRole& role, std::string_view text);
void ZoltRecordHanded(std::string_view key, const ZoltCRole& role, int64_t value);

// document->GetParam, and while keys are recorded the role the document
// declares for the key and the check of its answer against it: the way every
// query reaches a plug-in's document (the host's requests, a script's own).
int ZoltpAskDocument(CZoltpDocument& document, const char* key, int valueType, int index, int mode,
                     void* value, CZoltpApp* requester);
