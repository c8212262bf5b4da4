#include "engine/scene/TemplateLibrary.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

#include "engine/scene/JsonFiles.hpp"

namespace hover {
namespace {

// A template is named by its file name alone: no folders, no way out of the folder.
bool plainName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

TemplateLibrary::TemplateLibrary(Engine& engine) : engine_(engine) {}

TemplateLibrary::~TemplateLibrary() = default;

std::string TemplateLibrary::label(std::string_view name) const {
  return jsonfiles::label(engine_.assets(), "templates/" + std::string(name) + ".json");
}

const TemplateLibrary::Entry& TemplateLibrary::find(std::string_view name) {
  auto it = entries_.find(std::string(name));
  if (it != entries_.end()) return it->second;
  Entry e;
  const auto file = engine_.assets() / "templates" / (std::string(name) + ".json");
  std::error_code ec;
  if (!plainName(name) || engine_.assets().empty() || !std::filesystem::is_regular_file(file, ec)) {
    e.missing = true;
  } else {
    e.root = jsonfiles::read(file, label(name), e.error);
  }
  return entries_.emplace(std::string(name), std::move(e)).first->second;
}

const std::vector<std::string>& TemplateLibrary::names() {
  if (names_) return *names_;
  names_.emplace();
  std::error_code ec;
  const auto dir = engine_.assets() / "templates";
  if (engine_.assets().empty() || !std::filesystem::is_directory(dir, ec)) return *names_;
  for (const auto& f : std::filesystem::directory_iterator(dir, ec))
    if (f.is_regular_file() && f.path().extension() == ".json") names_->push_back(f.path().stem().string());
  std::sort(names_->begin(), names_->end());
  return *names_;
}

void TemplateLibrary::clear() {
  entries_.clear();
  names_.reset();
}

}  // namespace hover
