// The sockets and kernel objects of the server applications: one set per
// session (HTTP, FTP and Telnet servers), per configured server (DHCP, TFTP
// and SNTP servers) and the SNMP agent's with its trap part.

#include "LirraAllocation.h"

#include "LirraAppSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"

#include <algorithm>

using namespace LirraApp;

namespace {

// Turns the object templates in a server application's settings element into sockets and kernel
// objects, and has the document add, update or remove them. Sockets go through AddSocket and
// RemoveSocket, the other objects through SendAppObject. Sessions and the TFTP and SNTP servers
// are numbered from 1 without gaps, so they grow and shrink at the highest number, while a DHCP
// server keeps the names written into its record when it was added. Numbers come from the model's
// current counts, so whether a method runs before or after a count changes decides which objects
// it touches.
const char kDhcpReceiveTask[] = "ID_DHCPS_RCV_TSK";
const char kMulticastTask[] = "ID_SNTP_MC_TSK";

// Which templates a session-numbered server uses, and which kinds.
struct SessionTemplates {
    // Applies to sockets and tasks alike; the kinds under moreKinds are taken whole whatever this
    // says.
    bool firstOnly; // the first socket and task template only
    bool moreKinds; // mailboxes, pools and flags after the tasks
};

// The template list, or its first entry alone.
template <class T> std::vector<T> Used(const CZoltDexmlNetApp& element, bool firstOnly) {
    // The size test keeps begin() + 1 within the list: an empty list or one of a single entry is
    // returned as it is. The result is a copy, which a range-based for loop keeps alive until it
    // ends.
    const std::vector<T>& all = Templates<T>(element);
    return firstOnly && all.size() > 1 ? std::vector<T>(all.begin(), all.begin() + 1) : all;
}

// The numbers first..last in the order given (last < first counts down);
// none below 1 or above highest.
std::vector<long long> Numbers(long long first, long long last, long long highest) {
    // Both ends are sorted and clamped first, and the direction is restored at the end. Numbers(5,
    // 3, 4) gives low 3 and high 4, collects 3, 4 and returns 4, 3. When clamping leaves low above
    // high, as in Numbers(0, 0, 10), the result is empty.
    std::vector<long long> numbers;
    const long long low = std::max(std::min(first, last), 1LL);
    const long long high = std::min(std::max(first, last), highest);
    for (long long n = low; n <= high; ++n)
        numbers.push_back(n);
    if (last < first)
        std::reverse(numbers.begin(), numbers.end());
    return numbers;
}

// The session objects of the numbers, kind after kind and template after template.
void SetSessions(CLirraStdDocument& document, const char* application, SessionTemplates which, bool add,
                 const std::vector<long long>& numbers) {
    // A missing element or an empty number list ends the call before anything is sent, so callers
    // need not check either.
    const CZoltDexmlNetApp* element = FindAppElement(document.GetLirraSettings(), application);
    if (!element || numbers.empty())
        return;
    for (const CZoltSocket& socket : Used<CZoltSocket>(*element, which.firstOnly))
        for (long long n : numbers) {
            // The removal path builds the same copy as the addition, so that the ID it removes is
            // the one that was added for that number.
            const CZoltSocket copy = NumberedCopy(socket, n, true);
            if (add)
                document.AddSocket(copy);
            else
                document.RemoveSocket(copy.socid());
        }
    const UINT message = AddOrRemove(add);
    for (const CZoltTask& task : Used<CZoltTask>(*element, which.firstOnly))
        for (long long n : numbers) {
            CZoltTask copy = NumberedCopy(task, n, true);
            // Each session's task gets a function name of its own with the session number, besides
            // its numbered ID.
            copy.set_task(Numbered(task.task(), n));
            SendAppObject(document, message, copy);
        }
    if (!which.moreKinds)
        return;
    // One generic body serves the three kinds, since SendAppObject and NumberedCopy take each
    // object type. It captures message, so the kinds are added or removed in the same direction as
    // the tasks.
    auto sendKind = [&](const auto& templates) {
        for (const auto& object : templates)
            for (long long n : numbers)
                SendAppObject(document, message, NumberedCopy(object, n, true));
    };
    sendKind(Templates<CZoltMailbox>(*element));
    sendKind(Templates<CZoltFixedMemPool>(*element));
    sendKind(Templates<CZoltEventFlag>(*element));
}

// The sessions c - added + 1 to c of a model with c sessions; removed: c down to c - removed + 1.
template <class M>
void AddOrRemoveSessions(CLirraStdDocument& document, const char* application, SessionTemplates which,
                         bool add, int count) {
    // The count must be positive in both directions; the direction comes from add alone, and a
    // negative count does nothing.
    const M* model = FindAppModel<M>(document.GetLirraConfigs(), application);
    if (!model || count <= 0)
        return;
    // Widened to long long so that the subtraction below can go under zero without harm; Numbers
    // then starts at 1. With 2 sessions and a count of 4, the range begins at -1 and is cut to 1
    // and 2.
    const long long sessions = model->sessions;
    // The sessions a model may hold, whatever it holds.
    const long long highest = NumberingLimits(document, application).highest;
    // The model's count must include the sessions concerned in both cases. With 5 sessions and a
    // count of 2, adding gives 4, 5 and removing gives 5, 4.
    const std::vector<long long> numbers = add ? Numbers(sessions - count + 1, sessions, highest)
                                               : Numbers(sessions, sessions - count + 1, highest);
    SetSessions(document, application, which, add, numbers);
}

// HTTP sessions take just the first socket and task template, FTP sessions all sockets and tasks,
// and Telnet sessions those plus mailboxes, fixed memory pools and event flags.
const SessionTemplates kHttpd{true, false};
const SessionTemplates kFtpd{false, false};
const SessionTemplates kTelnetd{false, true};

// --- DHCP server ---

// The 1-based position of the interface of that ID; the interface count + 1 when none has it.
std::string InterfaceNumber(const CLirraConfigs& configs, const std::string& id) {
    // The first interface with a matching ID counts. When none matches, find_if returns end(),
    // whose distance is the list size: with three interfaces, the second gives "2" and an unknown
    // ID gives "4". Callers therefore get a number and no sign of failure.
    const auto& interfaces = configs.interfaces;
    const auto found =
        std::find_if(interfaces.begin(), interfaces.end(),
                     [&](const Lirra::Standard::CZoltNetIf& netIf) { return netIf.id() == id; });
    return std::to_string((found - interfaces.begin()) + 1);
}

// A template task named as the server's record names it.
CZoltTask DhcpServerTask(const CZoltTask& task, const DhcpdServer& server, const CLirraConfigs& configs) {
    // The result may have an empty task ID when the record has none, so callers that do not know
    // the record test tskid() before sending. The interface number is worked out anew at each
    // call, so it follows the present order of the interfaces.
    CZoltTask copy = Marked(task);
    if (task.tskid() == kDhcpReceiveTask) {
        copy.set_tskid(server.receiveTaskId);
        copy.set_exinf(InterfaceNumber(configs, server.bindIf));
    } else {
        // Only this task takes its function name from the record; the receive task keeps the
        // template's function and is told its interface through exinf.
        copy.set_tskid(server.taskId);
        copy.set_task(server.taskName);
    }
    return copy;
}

// A copy named as given; the record's names are empty only when they were
// never registered, and an object without a name is never sent.
template <class T> bool Named(const T& object, const std::string& id, T& copy) {
    // The copy is filled in even when the result is false, so callers must go by the result and
    // not by the copy.
    copy = Marked(object);
    ObjectId<T>::Set(copy, id);
    return !id.empty();
}

// --- Position-numbered servers (TFTP, SNTP) ---

// The element of the SNTP server: the core's child when the CPU names one.
const CZoltDexmlNetApp* SntpServerElement(const CLirraStdDocument& document) {
    // The buffer starts zeroed and its last byte is set to zero after the call, so the text ends
    // inside the array even if the core name fills it.
    char core[ZOLTP_PARAM_TEXT_SIZE] = {};
    document.GetCpuCoreName(core);
    core[sizeof core - 1] = '\0';
    return FindAppElement(document.GetLirraSettings(), "SNTPd", core);
}

// The servers of a TFTP or SNTP element: the SNTP server also has event
// flags and a multicast task, registered only while it sends by multicast.
struct PositionServers {
    // Held by reference: the struct must not outlive the element. The callers build it in the
    // argument list, so it lasts for that one call.
    const CZoltDexmlNetApp& element;
    bool sntp;
    // Read only when servers are added; removal covers the multicast task whatever this holds.
    bool multicast;
};

// Each numbered server's sockets, bound to its interface's device.
void AddPositionSockets(CLirraStdDocument& document, const CZoltDexmlNetApp& element,
                        const std::vector<std::pair<long long, std::string>>& numbered) {
    // Each pair holds a server's number and its device name. This is also the step that rebinds
    // the remaining servers after one is taken out of the middle, which is why it stands apart
    // from the tasks and flags.
    for (const CZoltSocket& socket : element.GetSockets())
        for (const auto& server : numbered) {
            CZoltSocket copy = NumberedCopy(socket, server.first, true);
            copy.set_bindif(server.second);
            document.AddSocket(copy);
        }
}

void AddPositionServers(CLirraStdDocument& document, const PositionServers& servers,
                        const std::vector<std::pair<long long, std::string>>& numbered) {
    AddPositionSockets(document, servers.element, numbered);
    for (const CZoltTask& task : Templates<CZoltTask>(servers.element)) {
        // The comparison uses the template's ID, since the copies carry numbered ones. The sntp
        // test comes first, so a TFTP task is treated as an ordinary one whatever its ID.
        const bool multicastTask = servers.sntp && task.tskid() == kMulticastTask;
        // Skipped for every server at once; SetSNTPdMulticastTasks can add these tasks later when
        // multicast is turned on.
        if (multicastTask && !servers.multicast)
            continue;
        for (const auto& server : numbered) {
            CZoltTask copy = NumberedCopy(task, server.first, true);
            // The multicast task is one function for every server, told its server by exinf.
            if (multicastTask)
                copy.set_exinf(std::to_string(server.first));
            else
                copy.set_task(Numbered(task.task(), server.first));
            SendAppObject(document, UM_ADD_KERNEL_OBJECT, copy);
        }
    }
    if (servers.sntp)
        for (const CZoltEventFlag& flag : Templates<CZoltEventFlag>(servers.element))
            for (const auto& server : numbered)
                SendAppObject(document, UM_ADD_KERNEL_OBJECT, NumberedCopy(flag, server.first, true));
}

// Takes bare numbers, as no device name is needed to remove an object. The objects go in the order
// of the numbers given, within each template.
void RemovePositionServers(CLirraStdDocument& document, const PositionServers& servers,
                           const std::vector<long long>& numbers) {
    for (const CZoltSocket& socket : servers.element.GetSockets())
        for (long long n : numbers)
            document.RemoveSocket(Numbered(socket.socid(), n));
    for (const CZoltTask& task : Templates<CZoltTask>(servers.element))
        for (long long n : numbers) {
            CZoltTask copy = NumberedCopy(task, n, true);
            copy.set_task(Numbered(task.task(), n));
            SendAppObject(document, UM_REMOVE_KERNEL_OBJECT, copy);
        }
    if (servers.sntp)
        for (const CZoltEventFlag& flag : Templates<CZoltEventFlag>(servers.element))
            for (long long n : numbers)
                SendAppObject(document, UM_REMOVE_KERNEL_OBJECT, NumberedCopy(flag, n, true));
}

// Every record i (from 1), from the record at first on, with its interface's device name.
template <class R>
std::vector<std::pair<long long, std::string>> ByPosition(const std::vector<R>& records, size_t first = 0) {
    // Positions start at 0 and server numbers at 1. For three records and first = 1, the result is
    // number 2 with the second record's device and number 3 with the third's. A first at or past
    // the end gives an empty list, so the callers then send nothing.
    std::vector<std::pair<long long, std::string>> numbered;
    for (size_t i = first; i < records.size(); ++i)
        numbered.emplace_back((long long)i + 1, records[i].ifDev);
    return numbered;
}

// ISRs are sent without a number, as one set shared by all servers of the element, unlike the
// sockets, tasks and flags.
void SendIsrs(CLirraStdDocument& document, const CZoltDexmlNetApp& element, UINT message) {
    for (const CZoltIsr& isr : Templates<CZoltIsr>(element))
        SendAppObject(document, message, Marked(isr));
}

} // namespace

// Expects the model's session count to include the new sessions already: if it has risen from 3 to
// 5 and added is 2, sessions 4 and 5 are registered.
void CLirraAllocation::AddHTTPdSessions(int added) {
    AddOrRemoveSessions<CLirraHttpd>(m_document, "HTTPd", kHttpd, true, added);
}

// Expects the model's session count still to include the sessions that go. Calling it after the
// count was lowered would take the objects of sessions that stay.
void CLirraAllocation::RemoveHTTPdSessions(int removed) {
    AddOrRemoveSessions<CLirraHttpd>(m_document, "HTTPd", kHttpd, false, removed);
}

void CLirraAllocation::AddFTPdSessions(int added) {
    AddOrRemoveSessions<CLirraFtpd>(m_document, "FTPd", kFtpd, true, added);
}

void CLirraAllocation::RemoveFTPdSessions(int removed) {
    AddOrRemoveSessions<CLirraFtpd>(m_document, "FTPd", kFtpd, false, removed);
}

void CLirraAllocation::AddTelnetdSessions(int added) {
    AddOrRemoveSessions<CLirraTelnetd>(m_document, "Telnetd", kTelnetd, true, added);
}

void CLirraAllocation::RemoveTelnetdSessions(int removed) {
    AddOrRemoveSessions<CLirraTelnetd>(m_document, "Telnetd", kTelnetd, false, removed);
}

// Chooses a free number, registers the objects and writes their names into the record. Those names
// are what the other DHCP methods work from, so the record must be kept with them. It is not put
// into model->servers here.
void CLirraAllocation::AddDHCPdServer(DhcpdServer& server) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "DHCPd");
    const CLirraDhcpd* model = FindAppModel<CLirraDhcpd>(m_configs, "DHCPd");
    if (!element || !model)
        return;
    // The lowest number whose server task no server has yet.
    const auto& tasks = Templates<CZoltTask>(*element);
    const auto serverTask = std::find_if(
        tasks.begin(), tasks.end(), [](const CZoltTask& task) { return task.tskid() != kDhcpReceiveTask; });
    // Numbers are tested against the function names in the records, not against the list size,
    // because removing a server leaves a gap. With server tasks 1 and 3 held, n stops at 2. The
    // lambda sees n by reference, so each round tests the raised number, and the loop ends as each
    // record can block one number at most. Without a server task template n stays 1.
    long long n = 1;
    if (serverTask != tasks.end())
        while (std::any_of(model->servers.begin(), model->servers.end(), [&](const DhcpdServer& held) {
            return held.taskName == Numbered(serverTask->task(), n);
        }))
            ++n;
    const std::string interfaceNumber = InterfaceNumber(m_configs, server.bindIf);

    for (const CZoltSocket& socket : element->GetSockets()) {
        CZoltSocket copy = NumberedCopy(socket, n, true);
        copy.set_bindif(server.ifDev);
        server.socketId = copy.socid();
        m_document.AddSocket(copy);
    }
    for (const CZoltTask& task : tasks) {
        CZoltTask copy = NumberedCopy(task, n, true);
        // The receive task keeps its template's function and learns its interface from exinf,
        // while the server task gets a numbered function. The record stores both tasks' IDs and
        // function names, and the server task's function name is what later searches for a free
        // number compare.
        if (task.tskid() == kDhcpReceiveTask) {
            copy.set_exinf(interfaceNumber);
            server.receiveTaskId = copy.tskid();
            server.receiveTaskName = copy.task();
        } else {
            copy.set_task(Numbered(task.task(), n));
            server.taskId = copy.tskid();
            server.taskName = copy.task();
        }
        SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, copy);
    }
    for (const CZoltMailbox& mailbox : Templates<CZoltMailbox>(*element)) {
        const CZoltMailbox copy = NumberedCopy(mailbox, n, true);
        server.mailboxId = copy.mbxid();
        SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, copy);
    }
    for (const CZoltFixedMemPool& pool : Templates<CZoltFixedMemPool>(*element)) {
        const CZoltFixedMemPool copy = NumberedCopy(pool, n, true);
        server.memPoolId = copy.mpfid();
        SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, copy);
    }
}

// Registers the objects of the servers already in the model under their recorded names, without
// choosing numbers, so a set with gaps comes back just as it was. Names missing from a record
// leave out that object alone, not the whole server.
void CLirraAllocation::AddDHCPdServers() {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "DHCPd");
    const CLirraDhcpd* model = FindAppModel<CLirraDhcpd>(m_configs, "DHCPd");
    if (!element || !model)
        return;
    for (const CZoltSocket& socket : element->GetSockets())
        for (const DhcpdServer& server : model->servers) {
            CZoltSocket copy;
            if (!Named(socket, server.socketId, copy))
                continue;
            copy.set_bindif(server.ifDev);
            m_document.AddSocket(copy);
        }
    for (const CZoltTask& task : Templates<CZoltTask>(*element))
        for (const DhcpdServer& server : model->servers) {
            const CZoltTask copy = DhcpServerTask(task, server, m_configs);
            if (!copy.tskid().empty())
                SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, copy);
        }
    for (const CZoltMailbox& mailbox : Templates<CZoltMailbox>(*element))
        for (const DhcpdServer& server : model->servers) {
            CZoltMailbox copy;
            if (Named(mailbox, server.mailboxId, copy))
                SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, copy);
        }
    for (const CZoltFixedMemPool& pool : Templates<CZoltFixedMemPool>(*element))
        for (const DhcpdServer& server : model->servers) {
            CZoltFixedMemPool copy;
            if (Named(pool, server.memPoolId, copy))
                SendAppObject(m_document, UM_ADD_KERNEL_OBJECT, copy);
        }
}

// Sends the receive task again so that its exinf matches the interface the server is bound to now.
// The server task holds nothing that depends on the interface and is left alone. A record without
// a receive task ID has nothing to update.
void CLirraAllocation::UpdateDHCPdServerTask(const DhcpdServer& server) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "DHCPd");
    if (!element || server.receiveTaskId.empty())
        return;
    for (const CZoltTask& task : Templates<CZoltTask>(*element))
        if (task.tskid() == kDhcpReceiveTask)
            SendAppObject(m_document, UM_UPDATE_KERNEL_OBJECT, DhcpServerTask(task, server, m_configs));
}

// Finds the objects by the names in the record, so the servers that stay keep their names and
// numbers. The record itself is left in model->servers.
void CLirraAllocation::RemoveDHCPdServer(const DhcpdServer& server) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "DHCPd");
    const CLirraDhcpd* model = FindAppModel<CLirraDhcpd>(m_configs, "DHCPd");
    if (!element || !model || model->servers.empty())
        return;
    if (!server.socketId.empty())
        for (size_t i = 0; i < element->GetSockets().size(); ++i)
            m_document.RemoveSocket(server.socketId);
    for (const CZoltTask& task : Templates<CZoltTask>(*element)) {
        const CZoltTask copy = DhcpServerTask(task, server, m_configs);
        if (!copy.tskid().empty())
            SendAppObject(m_document, UM_REMOVE_KERNEL_OBJECT, copy);
    }
    for (const CZoltMailbox& mailbox : Templates<CZoltMailbox>(*element)) {
        CZoltMailbox copy;
        if (Named(mailbox, server.mailboxId, copy))
            SendAppObject(m_document, UM_REMOVE_KERNEL_OBJECT, copy);
    }
    for (const CZoltFixedMemPool& pool : Templates<CZoltFixedMemPool>(*element)) {
        CZoltFixedMemPool copy;
        if (Named(pool, server.memPoolId, copy))
            SendAppObject(m_document, UM_REMOVE_KERNEL_OBJECT, copy);
    }
}

// The new server's number is the list size plus one, so this must run before the record is
// appended: with two servers held it becomes number 3. Run afterwards, it would skip a number.
void CLirraAllocation::AddTFTPdServer(const TftpdServer& server) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "TFTPd");
    const CLirraTftpd* model = FindAppModel<CLirraTftpd>(m_configs, "TFTPd");
    if (!element || !model)
        return;
    AddPositionServers(m_document, {*element, false, false},
                       {{(long long)model->servers.size() + 1, server.ifDev}});
}

void CLirraAllocation::AddTFTPdServers() {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "TFTPd");
    const CLirraTftpd* model = FindAppModel<CLirraTftpd>(m_configs, "TFTPd");
    if (!element || !model || model->servers.empty())
        return;
    AddPositionServers(m_document, {*element, false, false}, ByPosition(model->servers));
}

// Removes the objects of the highest numbers, counting down, and leaves the model's list alone:
// with 4 servers and a count of 2, numbers 4 and 3 go. A count above the number of servers is
// refused as a whole, not cut down to fit.
void CLirraAllocation::RemoveTFTPdServers(unsigned count) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "TFTPd");
    const CLirraTftpd* model = FindAppModel<CLirraTftpd>(m_configs, "TFTPd");
    const long long servers = model ? (long long)model->servers.size() : 0;
    if (!element || servers == 0 || count == 0 || count > servers)
        return;
    RemovePositionServers(m_document, {*element, false, false},
                          Numbers(servers, servers - count + 1, servers));
}

// Position counts from 0. Removing the first of A, B and C drops the objects of number 3, and B
// and C become numbers 1 and 2. Tasks depend on the number alone and can stay; sockets carry a
// device and have to be sent again.
void CLirraAllocation::RemoveTFTPdServer(size_t position) {
    CLirraTftpd* model = FindAppModel<CLirraTftpd>(m_configs, "TFTPd");
    if (!model || position >= model->servers.size())
        return;
    // Must come before the erase, because the highest number is read from the list size. After it,
    // number 2 would go in a list that had three servers, and number 3 would stay behind.
    RemoveTFTPdServers(1);
    // The record is erased even when the settings have no TFTP element, in which case no object is
    // sent.
    model->servers.erase(model->servers.begin() + long(position));
    // The servers after it move down one number: their sockets take their interfaces.
    if (const CZoltDexmlNetApp* element = FindAppElement(m_settings, "TFTPd"))
        if (model->enable())
            AddPositionSockets(m_document, *element, ByPosition(model->servers, position));
}

// Like its TFTP counterpart, it has to run before the record joins the list. Whether the server
// gets a multicast task follows the model's setting, not the record.
void CLirraAllocation::AddSNTPdServer(const SntpdServer& server) {
    const CZoltDexmlNetApp* element = SntpServerElement(m_document);
    const CLirraSntpd* model = FindAppModel<CLirraSntpd>(m_configs, "SNTPd");
    if (!element || !model)
        return;
    AddPositionServers(m_document, {*element, true, model->useMulticast},
                       {{(long long)model->servers.size() + 1, server.ifDev}});
    SendIsrs(m_document, *element, UM_ADD_KERNEL_OBJECT);
}

void CLirraAllocation::AddSNTPdServers() {
    const CZoltDexmlNetApp* element = SntpServerElement(m_document);
    const CLirraSntpd* model = FindAppModel<CLirraSntpd>(m_configs, "SNTPd");
    if (!element || !model || model->servers.empty())
        return;
    AddPositionServers(m_document, {*element, true, model->useMulticast}, ByPosition(model->servers));
    SendIsrs(m_document, *element, UM_ADD_KERNEL_OBJECT);
}

// Shares the TFTP rules for the count and order, and also leaves the list as it is, so the
// caller's record changes must come after it.
void CLirraAllocation::RemoveSNTPdServers(unsigned count) {
    const CZoltDexmlNetApp* element = SntpServerElement(m_document);
    const CLirraSntpd* model = FindAppModel<CLirraSntpd>(m_configs, "SNTPd");
    const long long servers = model ? (long long)model->servers.size() : 0;
    if (!element || servers == 0 || count == 0 || count > servers)
        return;
    // Both flags are set: the event flags have to go as well, and the multicast tasks are covered
    // whether or not the model uses multicast at this moment.
    RemovePositionServers(m_document, {*element, true, true}, Numbers(servers, servers - count + 1, servers));
    // The time ISRs serve every server: they go with the last one.
    if (count == servers)
        SendIsrs(m_document, *element, UM_REMOVE_KERNEL_OBJECT);
}

// Works as the TFTP removal does: the top number's objects go first, then the record, then the
// moved servers' sockets are bound anew. Multicast tasks need no resending, as their exinf is the
// server number, which stays with the task. Taking out the only server also removes the ISRs
// through RemoveSNTPdServers.
void CLirraAllocation::RemoveSNTPdServer(size_t position) {
    CLirraSntpd* model = FindAppModel<CLirraSntpd>(m_configs, "SNTPd");
    if (!model || position >= model->servers.size())
        return;
    RemoveSNTPdServers(1);
    model->servers.erase(model->servers.begin() + long(position));
    if (const CZoltDexmlNetApp* element = SntpServerElement(m_document))
        if (model->enable())
            AddPositionSockets(m_document, *element, ByPosition(model->servers, position));
}

// Adds or removes the multicast task of each server in the model and touches no other object. It
// neither reads nor sets model->useMulticast, so the model's setting has to be kept in step
// separately, or servers added later will differ from those present.
void CLirraAllocation::SetSNTPdMulticastTasks(bool use) {
    const CZoltDexmlNetApp* element = SntpServerElement(m_document);
    const CLirraSntpd* model = FindAppModel<CLirraSntpd>(m_configs, "SNTPd");
    if (!element || !model || model->servers.empty())
        return;
    for (const CZoltTask& task : Templates<CZoltTask>(*element)) {
        if (task.tskid() != kMulticastTask)
            continue;
        for (const auto& server : ByPosition(model->servers)) {
            // Built just as in AddPositionServers, so a task added here has the same ID and exinf
            // as one registered together with its server.
            CZoltTask copy = NumberedCopy(task, server.first, true);
            copy.set_exinf(std::to_string(server.first));
            SendAppObject(m_document, AddOrRemove(use), copy);
        }
    }
}

// Switches the whole agent on or off. The four trap IDs named here belong to the objects that
// SetSNMPTrapObjects sends, since those depend on the trap counts as well as on use.
void CLirraAllocation::SetSNMPResources(bool use) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "SNMP");
    const CLirraSnmp* model = FindAppModel<CLirraSnmp>(m_configs, "SNMP");
    if (!element || !model)
        return;
    const UINT message = AddOrRemove(use);
    SendTemplates<CZoltTask>(m_document, message, *element, "ID_SNMP_TSK_TRP");
    SendTemplates<CZoltSemaphore>(m_document, message, *element, "ID_SNMP_SEM_TRP");
    SendTemplates<CZoltEventFlag>(m_document, message, *element, "ID_SNMP_FLG_TRP");
    SendTemplates<CZoltMailbox>(m_document, message, *element, "ID_SNMP_MBX_TRP");
    SetSNMPSockets(use);
    // The sum is made in 64 bits, so two large 32-bit counts cannot wrap round to zero. Counts of
    // 0 and 2 add the trap objects. With both at 0 the argument is false, which sends removals
    // even while the agent itself is being added.
    SetSNMPTrapObjects(use && uint64_t(model->maxTraps) + model->vendorTraps != 0);
}

// Can also be called alone when only the need for traps changes. The templates are sent as they
// stand, without numbers, and a kind whose template is absent is passed over while the others
// still go.
void CLirraAllocation::SetSNMPTrapObjects(bool add) {
    const CZoltDexmlNetApp* element = FindAppElement(m_settings, "SNMP");
    if (!element || !FindAppModel<CLirraSnmp>(m_configs, "SNMP"))
        return;
    const UINT message = AddOrRemove(add);
    if (const CZoltTask* task = NamedTemplate<CZoltTask>(element, "ID_SNMP_TSK_TRP"))
        SendAppObject(m_document, message, *task);
    if (const CZoltSemaphore* semaphore = NamedTemplate<CZoltSemaphore>(element, "ID_SNMP_SEM_TRP"))
        SendAppObject(m_document, message, *semaphore);
    if (const CZoltEventFlag* flag = NamedTemplate<CZoltEventFlag>(element, "ID_SNMP_FLG_TRP"))
        SendAppObject(m_document, message, *flag);
    if (const CZoltMailbox* mailbox = NamedTemplate<CZoltMailbox>(element, "ID_SNMP_MBX_TRP"))
        SendAppObject(m_document, message, *mailbox);
}
