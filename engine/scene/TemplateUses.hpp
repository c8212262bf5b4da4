#pragma once
// What a scene or template file uses, read from its text without building it:
// the templates it makes instances of or names in a field (copied at run time),
// and the component types it adds. The template library follows these uses to
// find cycles and chains that nest too deep; `hover check` follows them to report
// a broken template once, with the places that use it.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace hover {

struct TemplateUse {
  std::string name;     // the template
  std::string pointer;  // of the "template" key
  bool spawned;         // named by a field ({"template": "X"} as a value), not an instance
};

struct FileUses {
  std::vector<TemplateUse> templates;
  std::vector<std::string> types;  // component types, as written, in file order
};

// `root` is one object (a template) or a scene {"objects": [...]}.
FileUses scanUses(const nlohmann::json& root, bool scene);

}  // namespace hover
