#pragma once

#include "Platform/Types.h"

#include <string>
#include <vector>

// The framework's view of the command line: the file to open and whether to
// show the splash screen. ParseCommandLine hands every argument to
// ParseParam in order; derived classes add their own switches.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew = 0, FileOpen = 1, FileNothing = -1 };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // One argument, code page 932. A switch is handed over without its
    // leading '-'. The base takes the first plain argument as the file to open.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    // The program's arguments (argv[1] on), as the system gives them. Only a
    // leading '-' makes a switch: a leading '/' is an absolute path.
    void ParseCommandLine(int argc, const char* const* argv);

    BOOL m_bShowSplash = 1;
    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    // The arguments (as given, UTF-8) that code page 932 cannot hold: they
    // reach ParseParam with '?' in place and must not be used.
    std::vector<std::string> m_unusableArguments;
};
