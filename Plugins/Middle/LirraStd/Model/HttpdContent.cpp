/*
 * Cuts "text/html" to "text"; without a slash, npos keeps everything.
 */
#include "HttpdContent.h"

std::string HttpdContent::GetTopLevelType(const HttpdContent& content) {
    return content.contentType.substr(0, content.contentType.find('/'));
}
