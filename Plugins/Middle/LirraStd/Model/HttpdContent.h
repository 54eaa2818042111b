#pragma once

#include <cstdint>
#include <string>

// One content of the HTTP server: a URL bound to a file, or for a CGI content
// to the function that serves it, with its Content-Type ("type/subtype").
struct HttpdContent {
    std::string url;
    std::string resource;
    std::string contentType;
    int32_t extension = 0;

    // The Content-Type up to its first '/', the whole text without one; "cgi" marks CGI contents.
    static std::string GetTopLevelType(const HttpdContent& content);
};
