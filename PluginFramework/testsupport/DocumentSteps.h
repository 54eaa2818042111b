#pragma once

// A document's Open, SaveAs and LoadDescription as assertions. The errors the
// document returns are never dropped: a step that fails, or that succeeds but
// returns a message, fails with the step, the path and every text, so a
// fixture that does not open says why. A test about the messages themselves
// passes its own ZoltErrors to the document and checks them.

#include "PluginFramework/ZoltErrors.h"
#include "PluginFramework/ZoltpDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

// The path a step is given, from any of the forms tests hold it in; a null
// text stays null.
class StepPath {
public:
    StepPath(const char* path) : m_null(path == nullptr), m_text(path ? path : "") {}
    StepPath(const std::string& path) : m_text(path) {}
    StepPath(const std::filesystem::path& path) : m_text(path.string()) {}

    const char* get() const { return m_null ? nullptr : m_text.c_str(); }
    std::string shown() const { return m_null ? std::string("(null)") : "\"" + m_text + "\""; }

private:
    bool m_null = false;
    std::string m_text;
};

// The texts for a failure message, one to a line; a note when there is none.
inline std::string ErrorTexts(const ZoltErrors& errors) {
    if (errors.empty())
        return " (no message)";
    std::string lines;
    for (const std::string& text : errors)
        lines += "\n  " + text;
    return lines;
}

namespace detail {

using Step = std::function<bool(const char* path, ZoltErrors& errors)>;

inline ::testing::AssertionResult Done(const char* what, const StepPath& path, const Step& step) {
    ZoltErrors errors;
    const bool done = step(path.get(), errors);
    if (done && errors.empty())
        return ::testing::AssertionSuccess();
    if (done)
        return ::testing::AssertionFailure()
               << what << " " << path.shown() << " succeeded but returned messages:" << ErrorTexts(errors);
    return ::testing::AssertionFailure() << "could not " << what << " " << path.shown() << ":"
                                         << ErrorTexts(errors);
}

// Refused, and the user told why: at least one message.
inline ::testing::AssertionResult Refused(const char* what, const StepPath& path, const Step& step) {
    ZoltErrors errors;
    const bool done = step(path.get(), errors);
    if (done)
        return ::testing::AssertionFailure()
               << what << " " << path.shown() << " succeeded where it must fail; messages:" << ErrorTexts(errors);
    if (errors.empty())
        return ::testing::AssertionFailure() << what << " " << path.shown() << " failed without a message";
    return ::testing::AssertionSuccess() << what << " " << path.shown() << " refused:" << ErrorTexts(errors);
}

} // namespace detail

// The project read, without a message.
inline ::testing::AssertionResult Opened(CZoltpDocument& document, const StepPath& path) {
    return detail::Done("open", path,
                        [&](const char* p, ZoltErrors& errors) { return document.Open(p, errors); });
}
// The project or export written, without a message.
inline ::testing::AssertionResult Saved(CZoltpDocument& document, const StepPath& path) {
    return detail::Done("save", path,
                        [&](const char* p, ZoltErrors& errors) { return document.SaveAs(p, errors); });
}
// The description read, without a message.
inline ::testing::AssertionResult DescriptionLoaded(CZoltpDocument& document, const StepPath& path) {
    return detail::Done("load the description", path, [&](const char* p, ZoltErrors& errors) {
        return document.LoadDescription(p, errors);
    });
}

// The project not read, with at least one message saying why.
inline ::testing::AssertionResult OpenRefused(CZoltpDocument& document, const StepPath& path) {
    return detail::Refused("open", path,
                           [&](const char* p, ZoltErrors& errors) { return document.Open(p, errors); });
}
// Nothing saved, with at least one message saying why.
inline ::testing::AssertionResult SaveRefused(CZoltpDocument& document, const StepPath& path) {
    return detail::Refused("save", path,
                           [&](const char* p, ZoltErrors& errors) { return document.SaveAs(p, errors); });
}
// The description not read, with at least one message saying why.
inline ::testing::AssertionResult DescriptionRefused(CZoltpDocument& document, const StepPath& path) {
    return detail::Refused("load the description", path, [&](const char* p, ZoltErrors& errors) {
        return document.LoadDescription(p, errors);
    });
}

// A failure the document does not explain yet: it returns no message, so
// the user is not told why. Only the result is checked; a message that does
// come is shown should the step succeed. Move a test to the form above once
// the document says why.
inline ::testing::AssertionResult OpenFails(CZoltpDocument& document, const StepPath& path) {
    ZoltErrors errors;
    if (!document.Open(path.get(), errors))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "open " << path.shown() << " succeeded where it must fail; messages:"
                                         << ErrorTexts(errors);
}
inline ::testing::AssertionResult SaveFails(CZoltpDocument& document, const StepPath& path) {
    ZoltErrors errors;
    if (!document.SaveAs(path.get(), errors))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "save " << path.shown() << " succeeded where it must fail; messages:"
                                         << ErrorTexts(errors);
}
inline ::testing::AssertionResult DescriptionFails(CZoltpDocument& document, const StepPath& path) {
    ZoltErrors errors;
    if (!document.LoadDescription(path.get(), errors))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "load the description " << path.shown()
                                         << " succeeded where it must fail; messages:" << ErrorTexts(errors);
}

} // namespace testsupport
