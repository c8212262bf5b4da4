/*
 * Collects the templates and component types named in a parsed file, each template with the JSON
 * pointer of its key. An explicit stack of values replaces recursion: objects are taken off it one
 * by one, their components are scanned at once and their children pushed for later. Values of an
 * unexpected shape are passed over without an error, so a malformed part simply adds no uses.
 */
#include "engine/scene/TemplateUses.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFiles.hpp"

namespace hover {
namespace {

// Points into the caller's document, which must stay alive and unchanged during the scan.
struct At {
  const nlohmann::json* value;
  std::string pointer;
};

std::string step(const std::string& pointer, const std::string& key) { return pointer + "/" + jsonfiles::escape(key); }
std::string step(const std::string& pointer, std::size_t index) { return pointer + "/" + std::to_string(index); }

// A field's value that names a template, as the template field codec reads it.
bool spawnShape(const nlohmann::json& v) {
  // Exactly one key is required: an object with more beside "template" is no use in itself and is
  // walked like any other.
  return v.is_object() && v.size() == 1 && v.contains("template") && v["template"].is_string();
}

// Every template named inside a component's field values (lists and objects walked
// without recursion; the file's nesting is bounded anyway).
void scanFields(const nlohmann::json& component, const std::string& pointer, FileUses& out) {
  std::vector<At> todo;
  for (const auto& [key, value] : component.items())
    if (key != "type") todo.push_back({&value, step(pointer, key)});
  while (!todo.empty()) {
    At at = std::move(todo.back());
    todo.pop_back();
    const nlohmann::json& v = *at.value;
    if (spawnShape(v)) {
      out.templates.push_back({v["template"].get<std::string>(), step(at.pointer, "template"), true});
    } else if (v.is_array()) {
      // Pushed last to first, so the stack hands the elements back in list order.
      for (std::size_t i = v.size(); i-- > 0;) todo.push_back({&v[i], step(at.pointer, i)});
    } else if (v.is_object()) {
      for (const auto& [key, value] : v.items()) todo.push_back({&value, step(at.pointer, key)});
    }
  }
}

// A field `target` in the second component of the first child gives the pointer
// "/children/0/components/1/target/template".
void scanObject(const nlohmann::json& object, const std::string& pointer, FileUses& out, std::vector<At>& todo) {
  if (!object.is_object()) return;
  if (auto t = object.find("template"); t != object.end() && t->is_string())
    out.templates.push_back({t->get<std::string>(), step(pointer, "template"), false});
  if (auto list = object.find("components"); list != object.end() && list->is_array())
    for (std::size_t i = 0; i < list->size(); ++i) {
      const nlohmann::json& c = (*list)[i];
      if (!c.is_object()) continue;
      if (auto type = c.find("type"); type != c.end() && type->is_string()) out.types.push_back(type->get<std::string>());
      scanFields(c, step(step(pointer, "components"), i), out);
    }
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (std::size_t i = children->size(); i-- > 0;) todo.push_back({&(*children)[i], step(step(pointer, "children"), i)});
}

}  // namespace

FileUses scanUses(const nlohmann::json& root, bool scene) {
  FileUses out;
  std::vector<At> todo;
  if (!scene) {
    todo.push_back({&root, ""});
  } else if (root.is_object()) {
    // A scene without an "objects" list gives an empty result.
    if (auto objects = root.find("objects"); objects != root.end() && objects->is_array())
      for (std::size_t i = objects->size(); i-- > 0;) todo.push_back({&(*objects)[i], step("/objects", i)});
  }
  while (!todo.empty()) {
    // Moved out before the pop, because scanObject() pushes onto the same stack and may reallocate
    // it.
    At at = std::move(todo.back());
    todo.pop_back();
    scanObject(*at.value, at.pointer, out, todo);
  }
  return out;
}

}  // namespace hover
