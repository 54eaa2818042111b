/*
 * Converts each argument after the program name and passes it to the virtual ParseParam, whose
 * base version picks the file to open.
 */
#include "Common/CommandLineInfo.h"

#include "Common/NativePath.h"

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    if (!flag && m_strFileName.empty())
        m_strFileName = param;
    // Decided at the last argument, even a switch: "a.tvc -x" stores the name first and turns
    // FileNew into FileOpen at "-x".
    if (last && m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        // Arguments arrive as the system's UTF-8; text in memory is code page 932.
        const std::string native = argv[i] ? argv[i] : "";
        std::string arg;
        if (!FromNativePathExact(native, arg))
            m_unusableArguments.push_back(native);
        const bool flag = !arg.empty() && arg[0] == '-';
        ParseParam(arg.c_str() + (flag ? 1 : 0), flag, i + 1 == argc);
    }
}
