#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysPages.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdGeneralFields.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdTotals.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogGrid.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSettingRows.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysTemplates.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>
#include <optional>

using namespace GUI;
using namespace KernelStdKeys;
using namespace KernelStdRows;
using Kernel::Standard::CZoltOverrunHandler;

namespace {

const char* const kFileNameChars = "._0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A number of the general settings, the setting's field. Saved from the
// typed text as a text stream reads it: a number too large for the field is
// 0 (rows read it wide, so that nothing is cut to the field's width first).
ZoltpField GeneralNumber(const KernelStdKey& setting) {
    const KernelStdGeneralField& field = KernelStdGeneralFieldOf(setting);
    return Field<CKernelStdConfigs>(
        [&field](const CKernelStdConfigs& c) { return uint64_t(field.Number(c.general)); },
        [&field](CKernelStdConfigs& c, uint64_t v) {
            field.SetNumber(c.general, v > field.Maximum() ? 0 : uint32_t(v));
        });
}

// A text of the general settings, saved trimmed (a combo box's text too).
ZoltpField GeneralText(const KernelStdKey& setting) {
    const KernelStdGeneralField& field = KernelStdGeneralFieldOf(setting);
    return Field<CKernelStdConfigs>(
        [&field](const CKernelStdConfigs& c) { return field.Text(c.general); },
        [&field](CKernelStdConfigs& c, const std::string& v) { field.SetText(c.general, Trim(v)); });
}

// A value shown and never saved.
template <class Get> ZoltpField Display(Get get) {
    return Field<CKernelStdConfigs>(get, [](CKernelStdConfigs&, uint64_t) {});
}

ZoltpElementLookup GeneralControls(const KernelStdDocumentSource& document) {
    return LookupByName([document]() -> const DEXML::CZoltDexmlUIContainer* {
        CKernelStdDocument* kernel = document ? document() : nullptr;
        CKernelStdSettings* settings = kernel ? kernel->GetSettings() : nullptr;
        return settings ? settings->GetGeneralControls() : nullptr;
    });
}

std::function<void*()> TheConfigs(const KernelStdDocumentSource& document) {
    return [document]() -> void* {
        CKernelStdDocument* kernel = document ? document() : nullptr;
        return kernel ? kernel->GetConfigs() : nullptr;
    };
}

// ---- General

// A label column as wide as the longest one-line label needs in either
// language, then the fields, each as wide as its longest value (ten digits,
// STACK_ZERO_INIT, a name), so that all of them are in sight in a view of
// 800 x 560 too.
namespace general {

constexpr short kLabelWidth = 180;
constexpr short kFieldX = 7 + kLabelWidth + 7;
constexpr short kNumberWidth = 60;
constexpr short kTextWidth = 92;

// The row's field at y, its label (the setting's) beside it.
ZoltpBinding At(ZoltpBinding row, short y, short width, short height = 14) {
    return row.At(kFieldX, y, width, height).LabelAt(7, short(y + 3), kLabelWidth);
}

// A number of the general settings with its spin; digits only.
ZoltpBinding GeneralNumberRow(int id, int spin, const KernelStdKey& setting, short y) {
    return At(NumberRow(id, spin, setting, GeneralNumber(setting), ZB_KILLFOCUS).Wide().Style(ES_NUMBER), y,
              kNumberWidth);
}

} // namespace general

ZoltpBindingTable GeneralRows(std::function<uint32_t()> neededSystemMemory) {
    using general::GeneralNumberRow;
    return {
        GeneralNumberRow(IDC_TSKPRI_MAX, IDC_TSKPRI_MAX_SPIN, kMaxtskpri, 7),
        GeneralNumberRow(IDC_TICK, IDC_TICK_SPIN, kTick, 27),
        GeneralNumberRow(IDC_SSB_NUM, IDC_SSB_NUM_SPIN, kSsbNum, 47),
        GeneralNumberRow(IDC_SYSMEM_SIZE, IDC_SYSMEM_SIZE_SPIN, kSysmemSize, 67),
        // What the objects of the configuration need, shown under what the
        // user adds; its label takes two lines.
        LabelRow(IDC_SYSMEM_NEEDED, Display([neededSystemMemory](const CKernelStdConfigs&) {
                     return uint64_t(neededSystemMemory());
                 }))
            .Text(IDS_SYS_SYSMEM_NEEDED)
            .At(general::kFieldX, 89, general::kNumberWidth + 10, 14)
            .LabelAt(7, 88, general::kLabelWidth, 18)
            .NoTabStop(),
        GeneralNumberRow(IDC_STKMEM_SIZE, IDC_STKMEM_SIZE_SPIN, kStkmemSize, 115),
        GeneralNumberRow(IDC_MPLMEM_SIZE, IDC_MPLMEM_SIZE_SPIN, kMplmemSize, 135),
        general::At(TextRow(IDC_IDLEFUNC, kIdlefunc, GeneralText(kIdlefunc)).Chars(kZoltpIdentifierChars),
                    161, general::kTextWidth),
        general::At(ComboRow(IDC_INISTK, kInistk, GeneralText(kInistk), ZoltpComboRule::Text, 0)
                        .Style(CBS_DROPDOWN | CBS_AUTOHSCROLL),
                    181, general::kTextWidth, 60),
        general::At(TextRow(IDC_ADD_HEADER, kAddheader, GeneralText(kAddheader)).Chars(kFileNameChars), 201,
                    general::kTextWidth),
    };
}

// ---- ID maximum

static_assert(kIdMaxRows == kKernelStdIdKinds, "one row per kind with an ID");

int UserEdit(int row) {
    return IDC_IDMAX_USER + 4 * row;
}

// A heading over each column, one row per kind. The columns are as wide as
// their numbers need, their headings wrapped in up to three lines, so that
// all of them are in sight in a view of 800 x 560 too.
namespace idmax {

constexpr short kHeight = 283;
constexpr short kLabelWidth = 96;
constexpr short kColumnWidth = 54;
constexpr short kUserX = 7 + kLabelWidth + 4;
constexpr short kConfiguratorX = kUserX + kColumnWidth + 4;
constexpr short kTotalX = kConfiguratorX + kColumnWidth + 4;
constexpr short kHeadingHeight = 26;

ZoltpBinding Heading(UINT text, short x) {
    return StaticRow(IDC_STATIC, text).At(x, 7, kColumnWidth, kHeadingHeight).Style(WS_GROUP);
}

} // namespace idmax

ZoltpBindingTable IdMaxRows() {
    using namespace idmax;
    ZoltpBindingTable rows = {
        Heading(IDS_SYS_USER_COUNT, kUserX),
        Heading(IDS_SYS_CONFIGURATOR_COUNT, kConfiguratorX),
        Heading(IDS_SYS_TOTAL, kTotalX),
    };
    for (int k = 0; k < kIdMaxRows; ++k) {
        const KernelStdIdKind& kind = kKernelStdIdKind[k];
        const short y = short(7 + kHeadingHeight + 5 + 17 * k);
        rows.push_back(NumberRow(UserEdit(k), IDC_IDMAX_USER_SPIN + 4 * k, kind.maximum,
                                 GeneralNumber(kind.maximum), ZB_KILLFOCUS)
                           .Wide()
                           .Style(ES_NUMBER)
                           .At(kUserX, y, kColumnWidth - 10, 14)
                           .LabelAt(7, short(y + 3), kLabelWidth));
        rows.push_back(LabelRow(IDC_IDMAX_CONFIGURATOR + 4 * k, Display([&kind](const CKernelStdConfigs& c) {
                                    return uint64_t(kind.configured(c));
                                }))
                           .At(kConfiguratorX, y, kColumnWidth, 14)
                           .NoTabStop());
        rows.push_back(LabelRow(IDC_IDMAX_TOTAL + 4 * k,
                                Display([&kind](const CKernelStdConfigs& c) { return kind.Total(c); }))
                           .At(kTotalX, y, kColumnWidth, 14)
                           .NoTabStop());
    }
    return rows;
}

// A user count as the total reads it: as the row saves it (the number the
// text begins with, held to the row's range; one too large for 16 bits is 0).
uint64_t UserCount(const CZoltpPageEngine& engine, int id) {
    const uint64_t value = uint64_t(engine.NumberOf(id).value_or(0));
    return value > 0xFFFF ? 0 : value;
}

// ---- overrun handler

// Two group boxes at x 7, 219 wide, their buttons at x 13; the function
// name on the grid of the edit dialogs.
ZoltpBinding OverrunButton(ZoltpBinding row, UINT text, short y) {
    return row.Text(text).At(KernelStdGrid::kButtonX, y, 200, 10);
}

// ---- Misc

// Two boxes that also take a typed name, on the grid of the edit dialogs.
ZoltpBinding MiscCombo(ZoltpBinding row, short y) {
    using namespace KernelStdGrid;
    return row.Style(CBS_DROPDOWN | CBS_AUTOHSCROLL)
        .At(kFieldX, y, kFieldWidth, 60)
        .LabelAt(kLabelX, short(y + 3), kLabelWidth);
}

ZoltpBindingTable MiscRows() {
    return {
        MiscCombo(ComboRow(IDC_TRACE, kTrace, GeneralText(kTrace), ZoltpComboRule::Text, 0), 7),
        MiscCombo(ComboRow(IDC_AGENT, kAgent, GeneralText(kAgent), ZoltpComboRule::Text, 0), 30),
    };
}

} // namespace

// ---- shared

CKernelStdSysPage::CKernelStdSysPage(const ZoltpFormSpec& spec, ZoltpBindingTable rows,
                                     KernelStdDocumentSource document)
    : CKernelStdSysPage(spec, std::move(rows), document, TheConfigs(document), GeneralControls(document)) {}

CKernelStdSysPage::CKernelStdSysPage(const ZoltpFormSpec& spec, ZoltpBindingTable rows,
                                     KernelStdDocumentSource document, std::function<void*()> model,
                                     ZoltpElementLookup lookup)
    : CZoltpPropertyPage(spec, WithEnablers(std::move(rows)), std::move(model), std::move(lookup)),
      m_document(std::move(document)) {
    if (CZoltpPageEngine* engine = Engine())
        for (int button : EnablerButtons(engine->Rows()))
            MapControl(BN_CLICKED, button, [this] {
                if (m_bInitialised && m_described)
                    UpdateControlStates();
            });
}

ZoltpBindingTable CKernelStdSysPage::WithEnablers(ZoltpBindingTable rows) {
    TakeEnablers(rows);
    const std::vector<int> enablers = EnablingButtons(rows);
    for (ZoltpBinding& row : rows)
        if (row.enabledBy) {
            const auto index =
                size_t(std::find(enablers.begin(), enablers.end(), row.enabledBy) - enablers.begin());
            row.Groups(kFollowsAUseBox << index);
        }
    return rows;
}

void CKernelStdSysPage::ApplyDescription() {
    CZoltpPropertyPage::ApplyDescription();
    m_described = true;
}

void CKernelStdSysPage::UpdateControlStates() {
    CZoltpPageEngine* engine = Engine();
    const std::vector<int> enablers = engine ? EnablingButtons(engine->Rows()) : std::vector<int>();
    if (enablers.empty()) {
        CZoltpPropertyPage::UpdateControlStates();
        return;
    }
    if (!m_bInitialised || !GetSafeHwnd())
        return;
    for (size_t index = 0; index < enablers.size(); ++index)
        engine->ApplyUseBox(enablers[index], kFollowsAUseBox << index);
}

BOOL CKernelStdSysPage::OnSetActive() {
    LoadData();
    return CZoltpPropertyPage::OnSetActive();
}

BOOL CKernelStdSysPage::OnKillActive() {
    SaveData();
    return CZoltpPropertyPage::OnKillActive();
}

CKernelStdDocument* CKernelStdSysPage::Document() const {
    return m_document ? m_document() : nullptr;
}

CKernelStdConfigs* CKernelStdSysPage::Configs() const {
    CKernelStdDocument* document = Document();
    return document ? document->GetConfigs() : nullptr;
}

CKernelStdSettings* CKernelStdSysPage::Settings() const {
    CKernelStdDocument* document = Document();
    return document ? document->GetSettings() : nullptr;
}

// ---- General

CKernelStdSysGeneral::CKernelStdSysGeneral(KernelStdDocumentSource document)
    : CKernelStdSysPage(KernelStdSysPageSpec(IDD_SYS_GENERAL, IDS_SYS_GENERAL), GeneralRows([this] {
                            CKernelStdDocument* kernel = Document();
                            return kernel ? kernel->CalcSystemMemSize() : 0u;
                        }),
                        std::move(document)) {
    MapControl(EN_CHANGE, IDC_TSKPRI_MAX, [this] { OnLiveChange(IDC_TSKPRI_MAX); });
    MapControl(EN_CHANGE, IDC_SSB_NUM, [this] { OnLiveChange(IDC_SSB_NUM); });
}

void CKernelStdSysGeneral::DoDataExchange(CDataExchange* dx) {
    CKernelStdSysPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_SYSMEM_SIZE, m_sysmemSize);
    DDX_Control(dx, IDC_STKMEM_SIZE, m_stkmemSize);
    DDX_Control(dx, IDC_MPLMEM_SIZE, m_mplmemSize);
}

void CKernelStdSysGeneral::InitialSetup() {
    CZoltpStaticModuleResource resources;
    m_sysmemSize.SetToolTip(ZoltpLoadString(IDS_TIP_SYSMEM_SIZE).c_str());
    m_stkmemSize.SetToolTip(ZoltpLoadString(IDS_TIP_STKMEM_SIZE).c_str());
    m_mplmemSize.SetToolTip(ZoltpLoadString(IDS_TIP_MPLMEM_SIZE).c_str());
}

void CKernelStdSysGeneral::OnLiveChange(int id) {
    CZoltpPageEngine* engine = Engine();
    CKernelStdDocument* document = Document();
    if (!m_bInitialised || !engine || !document)
        return;
    const std::optional<uint32_t> value = engine->TypedInRange(id);
    if (!value)
        return;
    engine->Row(id)->field.setNumber(document->GetConfigs(), int64_t(*value));
    GetDlgItem(IDC_SYSMEM_NEEDED)->SetWindowText(FormatUnsigned(document->CalcSystemMemSize()));
}

// ---- ID maximum

CKernelStdSysIDMax::CKernelStdSysIDMax(KernelStdDocumentSource document)
    : CKernelStdSysPage(KernelStdSysPageSpec(IDD_SYS_IDMAX, IDS_SYS_IDMAX, idmax::kHeight), IdMaxRows(),
                        std::move(document)) {
    for (int k = 0; k < kIdMaxRows; ++k) {
        MapControl(EN_CHANGE, UserEdit(k), [this, k] { OnRowChange(k); });
        MapControl(EN_KILLFOCUS, UserEdit(k), [this, k] { OnRowKillFocus(k); });
    }
}

void CKernelStdSysIDMax::UpdateTotal(int row) {
    CKernelStdConfigs* configs = Configs();
    CZoltpPageEngine* engine = Engine();
    CWnd* total = GetDlgItem(IDC_IDMAX_TOTAL + 4 * row);
    if (!configs || !engine || !total)
        return;
    total->SetWindowText(
        FormatUnsigned(kKernelStdIdKind[row].Total(*configs, UserCount(*engine, UserEdit(row)))));
}

void CKernelStdSysIDMax::OnRowChange(int row) {
    CZoltpPageEngine* engine = Engine();
    if (m_bInitialised && engine && engine->IsReady() &&
        !Trim(GetDlgItem(UserEdit(row))->GetWindowText()).empty())
        UpdateTotal(row);
}

void CKernelStdSysIDMax::OnRowKillFocus(int row) {
    // The engine has corrected the text already (its handler runs first).
    CZoltpPageEngine* engine = Engine();
    if (!m_bInitialised || !engine || !engine->IsReady())
        return;
    const ZoltpBinding* binding = engine->Row(UserEdit(row));
    DEXML::CZoltDexmlElement* element = binding ? engine->Element(*binding) : nullptr;
    if (element && element->ToSpinBox())
        UpdateTotal(row);
}

// ---- overrun handler

GUI::ZoltpBindingTable CKernelStdSysOvr::Rows() {
    using namespace KernelStdGrid;
    using S = Shown;
    const ZoltpField attribute = Field<S>([](const S& s) { return s.handler.ovratr(); },
                                          [](S& s, uint32_t v) { s.handler.set_ovratr(v); });
    // One key for the three attribute rows: the engine builds ovratr from
    // the data of the checked ones.
    const char* const attributeKey = kOvratr.key;
    return {
        CheckRow(IDC_OVR_USE, kOvrEna, Member(&S::enable)).At(kLabelX, 8, 120, 10).Style(WS_GROUP),
        GroupRow(IDS_SYS_OVR_ATTRIBUTES).At(kGroupX, 26, kGroupWidth, 34).Groups(0),
        OverrunButton(AttributeCheck(IDC_OVR_TA_FPU, ZoltKernelAttributes::kFpu, attributeKey, attribute),
                      IDS_SYS_OVR_FPU, 42),
        GroupRow(IDS_SYS_OVR_LANGUAGE).At(kGroupX, 66, kGroupWidth, 50).Groups(0),
        OverrunButton(AttributeRadio(IDC_OVR_TA_HLNG, ZoltKernelAttributes::kHlng, attributeKey, attribute),
                      IDS_SYS_OVR_HLNG, 82)
            .Layout(ZL_NEW_GROUP),
        OverrunButton(AttributeRadio(IDC_OVR_TA_ASM, ZoltKernelAttributes::kAsm, attributeKey, attribute),
                      IDS_SYS_OVR_ASM, 98),
        TextRow(IDC_OVRHDR, kOvrhdr,
                Field<S>([](const S& s) { return s.handler.ovrhdr(); },
                         [](S& s, const std::string& v) { s.handler.set_ovrhdr(v); }))
            .Chars(kZoltpIdentifierChars)
            .At(kFieldX, 126, kFieldWidth, 14)
            .LabelAt(kLabelX, 129, kLabelWidth),
    };
}

CKernelStdSysOvr::CKernelStdSysOvr(KernelStdDocumentSource document)
    : CKernelStdSysPage(
          KernelStdSysPageSpec(IDD_SYS_OVR, IDS_SYS_OVERRUN), Rows(), std::move(document),
          [this]() -> void* { return &m_shown; },
          [this](const ZoltpBinding& row) -> DEXML::CZoltDexmlElement* {
              CKernelStdSettings* settings = Settings();
              if (!settings || !row.name)
                  return nullptr;
              if (DEXML::CZoltDexmlElement* element = settings->GetOverrunHandlerControls()->Find(row.name))
                  return element;
              return settings->GetGeneralControls()->Find(row.name);
          }) {}

void CKernelStdSysOvr::ApplyDescription() {
    CKernelStdSysPage::ApplyDescription();
    CKernelStdDocument* document = Document();
    if (document && document->GetConfigs()->overrunHandlers.empty()) {
        // The list is empty: nothing can have the new handler's name.
        document->GetConfigs()->overrunHandlers.push_back(document->MakeNewOverrunHandler());
    }
}

void CKernelStdSysOvr::LoadData() {
    CKernelStdConfigs* configs = Configs();
    if (!m_bInitialised || !GetSafeHwnd() || !configs)
        return;
    m_shown.enable = KernelStdGeneralFieldOf(kOvrEna).Number(configs->general) != 0;
    m_shown.handler =
        configs->overrunHandlers.empty() ? CZoltOverrunHandler() : configs->overrunHandlers.front();
    CKernelStdSysPage::LoadData();
}

void CKernelStdSysOvr::SaveData() {
    CKernelStdConfigs* configs = Configs();
    if (!m_bInitialised || !GetSafeHwnd() || !configs)
        return;
    auto& handlers = configs->overrunHandlers;
    // The page writes back the fields it shows; the handler's others (its
    // name, object name, user information) keep their values.
    m_shown.handler = handlers.empty() ? CZoltOverrunHandler() : handlers.front();
    CKernelStdSysPage::SaveData();
    KernelStdGeneralFieldOf(kOvrEna).SetNumber(configs->general, m_shown.enable ? 1 : 0);
    if (handlers.empty()) {
        handlers.push_back(m_shown.handler);
        return;
    }
    // The name of another listed handler: that one stays, the first goes.
    for (size_t i = 1; i < handlers.size(); ++i) {
        if (handlers[i].ovrhdr() == m_shown.handler.ovrhdr()) {
            handlers.erase(handlers.begin());
            return;
        }
    }
    handlers.front() = m_shown.handler;
}

// ---- Misc

CKernelStdSysMisc::CKernelStdSysMisc(KernelStdDocumentSource document)
    : CKernelStdSysPage(KernelStdSysPageSpec(IDD_SYS_MISC, IDS_SYS_MISC), MiscRows(), std::move(document)) {}
