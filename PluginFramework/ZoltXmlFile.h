#pragma once

#include "Common/XmlErrorText.h"

#include <boost/property_tree/ptree.hpp>

#include <functional>
#include <string>

// Writing whole XML files from property trees, with the XML reader's
// positioned error text ("XMLException Error at file \"<file>\", line <n>\n
// Message: <message>"). Paths are code page 932.

// Writes the tree with two-blank indentation under the declared encoding
// "utf-8", texts as held; blank text beside child elements (the layout a
// reader kept) is left out, so reading and writing a file again gives the
// same bytes. The file is replaced only once the new content is
// completely written, so a failed write leaves the old file as it was.
bool ZoltWriteXmlFile(const std::string& path, const boost::property_tree::ptree& tree,
                      std::string& errorText);

// Rewrites a project file with a plug-in's section: reads the file, hands
// its KuvoProject element to put, which places the section, and writes the
// file back. False when the file cannot be read or written (with the
// positioned error text, for the caller to show), or has no KuvoProject
// element (then missingProject is called, when given, the error text stays
// empty and the file is left alone). Nothing is shown here.
bool ZoltRewriteProjectFile(const std::string& path,
                            const std::function<void(boost::property_tree::ptree& project)>& put,
                            std::string& errorText, const std::function<void()>& missingProject = {});

// Puts section in place of the first child of parent named name that match
// accepts (without match, the first so named), else after the last child: a
// second save never adds a second section.
void ZoltReplaceChild(boost::property_tree::ptree& parent, const std::string& name,
                      boost::property_tree::ptree section,
                      const std::function<bool(const boost::property_tree::ptree&)>& match = {});
