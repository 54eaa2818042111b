#include "Common/NativePath.h"

#include "Encoding/Babel.h"

std::string ToNativePath(const std::string& cp932Path) {
    return babel::sjis_cp932_to_utf8(cp932Path);
}

std::string FromNativePath(const std::string& nativePath) {
    return babel::utf8_to_sjis_cp932(nativePath);
}
