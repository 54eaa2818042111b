// The command half of the message maps: no window system needed, so that the
// application object of a headless run has it too.
#include "Platform/CmdTarget.h"

// Each Map call appends one entry, an inclusive id range with a code, to m_commands, and OnCmdMsg
// walks that list from the front. The first entry that fits both and holds a handler ends the
// search, so an earlier mapping hides a later one for the same id and code. An id without a match
// gives FALSE.
CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    for (const CommandEntry& e : m_commands) {
        if (nID < e.first || nID > e.last)
            continue;
        if (nCode == CN_UPDATE_COMMAND_UI) {
            if (e.code == CN_UPDATE_COMMAND_UI && e.update) {
                e.update(pCmdUI);
                return TRUE;
            }
        } else if (e.code == nCode && e.command) {
            if (nCode == CN_COMMAND && pCmdUI)
                return TRUE; // asked only whether there is a handler
            e.command(nID);
            return TRUE;
        }
    }
    return FALSE;
}

void CCmdTarget::MapCommand(UINT id, std::function<void()> handler) {
    // A single id is stored as a range of one, 5 as 5 to 5; the wrapper drops the id that OnCmdMsg
    // passes.
    m_commands.push_back({CN_COMMAND, id, id, [h = std::move(handler)](UINT) { h(); }, nullptr});
}

void CCmdTarget::MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
    m_commands.push_back({CN_COMMAND, first, last, std::move(handler), nullptr});
}

void CCmdTarget::MapUpdateUI(UINT id, std::function<void(CCmdUI*)> handler) {
    m_commands.push_back({CN_UPDATE_COMMAND_UI, id, id, nullptr, std::move(handler)});
}

void CCmdTarget::MapUpdateUIRange(UINT first, UINT last, std::function<void(CCmdUI*)> handler) {
    m_commands.push_back({CN_UPDATE_COMMAND_UI, first, last, nullptr, std::move(handler)});
}

void CCmdTarget::MapControl(UINT code, UINT id, std::function<void()> handler) {
    // Code 0 equals CN_COMMAND, so a handler mapped with it also answers plain commands of that
    // id.
    m_commands.push_back({int(code), id, id, [h = std::move(handler)](UINT) { h(); }, nullptr});
}

void CCmdTarget::MapControlRange(UINT code, UINT first, UINT last, std::function<void(UINT)> handler) {
    m_commands.push_back({int(code), first, last, std::move(handler), nullptr});
}
