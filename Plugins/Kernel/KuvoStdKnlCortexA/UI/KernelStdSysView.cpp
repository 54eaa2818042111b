#include "UI/KernelStdSysView.h"

namespace {

const Platform::DialogTemplate kEmptyPage = {0, "", 457, 270, WS_CHILD, "MS UI Gothic", 9, {}};

} // namespace

CKernelStdSysView::CKernelStdSysView() : GUI::CZoltpFormView(&kEmptyPage) {}
