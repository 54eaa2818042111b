#pragma once

#include "Platform/Types.h"

#include <string>
#include <vector>

namespace Platform {
struct TextPair;
} // namespace Platform

// Ids of the host's own messages and log lines. Their texts are strings of
// the host module's resource table (HostResources.h), kept as UTF-8 in the
// source and handed out in code page 932, like every text in memory.
enum HostStringId : int {
    IDS_OLE_INIT_FAILED = 100,
    IDS_SOCKETS_INIT_FAILED = 104,
    IDS_GENERATION_START = 109,
    IDS_GENERATION_ABORTED = 110,
    IDS_GENERATION_END = 111,
    IDS_OLD_PROJECT_QUESTION = 113,
    IDS_RAM_USAGE = 114,
    IDS_TOTAL = 115,
    IDS_PROJECT_BROKEN = 121,
    IDS_CHOOSE_CPU = 126,
    IDS_MAIN_TITLE = 128,
    IDS_SAVE_CHANGES = 133,
    IDS_BATCH_START = 134,
    IDS_BATCH_END = 135,
    IDS_BATCH_RESULT = 136,
    IDS_NO_COMPILER_DEFINITION = 140,
    IDS_OUTPUT_CAPTION = 157,
    IDS_OUTPUT_TAB = 300,
    IDS_NO_TEMP_FOLDER = 307,
    IDS_NO_TEMP_FILE = 308,
    IDS_PLUGIN_SAVE_FAILED = 400,
    IDS_PROJECT_REPLACE_FAILED = 401,
    IDS_UNKNOWN_MIDDLEWARE = 402,
    IDS_PLUGIN_OPEN_FAILED = 403,
    IDS_SAVED_COPY_KEPT = 404,
    IDS_OUTPUT_FOLDER_FAILED = 407,
    IDS_SWITCH_WITHOUT_VALUE = 408,
    // The command line's own answers and the last line of a failed run.
    IDS_USAGE = 470,
    IDS_UNKNOWN_SWITCH = 471,
    IDS_RUN_SUMMARY = 472,
    IDS_RUN_SUMMARY_ONE_WRITTEN = 473,
    IDS_UNUSABLE_PATH = 409,
    IDS_UNUSABLE_PROGRAM_PATH = 410,
    // Why a project file could not be opened (the line after message 121).
    IDS_CAUSE_NOT_FOUND = 411,
    IDS_CAUSE_NOT_READABLE = 412,
    IDS_CAUSE_XML_ERROR = 413,
    IDS_CAUSE_NO_VERSION = 414,
    IDS_CAUSE_OLD_FORMAT = 415,
    IDS_CAUSE_NOT_A_PROJECT = 416,
    IDS_CAUSE_NO_PROFILE = 417,
    IDS_CAUSE_NO_CPU_PLUGIN = 418,
    IDS_CAUSE_NO_KERNEL_PLUGIN = 419,
    IDS_CAUSE_PLUGIN_NOT_LOADED = 420,
    IDS_CAUSE_PLUGIN_REFUSED = 421,
    IDS_OPTIONS_KEPT_AS_BAD = 422,
    IDS_OPTIONS_NOT_KEPT = 423,
    IDS_NOT_AN_OPTIONS_FILE = 424,
    IDS_NO_DISPLAY = 425,
    IDS_CAUSE_NOT_REGULAR = 426,
    IDS_FILE_NOT_WRITTEN = 427,
    IDS_OPTIONS_NOT_WRITTEN = 428,
    // A damaged installation: the plug-in or description file and why.
    IDS_UNUSABLE_PLUGIN_FILE = 440,
    IDS_PLUGIN_CAUSE_NO_CLASS = 441,
    IDS_PLUGIN_CAUSE_UNKNOWN_CLASS = 442,
    IDS_PLUGIN_CAUSE_NO_LIBRARY = 443,
    IDS_PLUGIN_CAUSE_NO_GUID = 444,
    IDS_UNUSABLE_DESCRIPTION_FILE = 445,
    // The installation against its manifest, at start.
    IDS_INSTALLATION_NO_MANIFEST = 446,
    IDS_INSTALLATION_BAD_MANIFEST = 447,
    IDS_INSTALLATION_FILE_MISSING = 448,
    IDS_INSTALLATION_FILE_UNREADABLE = 449,
    IDS_INSTALLATION_FILE_EMPTY = 450,
    IDS_INSTALLATION_FILE_CHANGED = 451,
    IDS_UNUSABLE_COMPILER_FILE = 452,
    // What opening a project is doing, in its progress window.
    IDS_PROGRESS_OPEN_CAPTION = 474,
    IDS_PROGRESS_READING_FILE = 475,
    IDS_PROGRESS_READING_PART = 476,
    IDS_PROGRESS_SHOWING = 477,
    // Why Help -> View Help showed nothing, below "cannot open help".
    IDS_HELP_NOT_OPENED = 490,
    IDS_APP_TITLE = 57344,
};

// The texts of those ids, both languages side by side (HostMessageTexts.cpp):
// the program's table and its English language library are made of them.
const std::vector<Platform::TextPair>& HostMessageTexts();

// The text of a host string id (any of the host's tables) in code page 932:
// from the UI-language library when one was set and has it, else the built-in
// one; empty for an id the host lacks.
std::string LoadHostString(int id);
// The UI-language library of the host (null: none).
void SetHostStringModule(HINSTANCE module);

// Fills "%s" and "%d" of a table text in order (nothing else is a directive;
// "%%" gives "%").
std::string FormatHostString(int id, std::initializer_list<std::string> args);
