#include "engine/scene/TemplateLibrary.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

#include "engine/scene/JsonFiles.hpp"

namespace hover {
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
  if (!jsonfiles::plainName(name) || engine_.assets().empty() || !std::filesystem::is_regular_file(file, ec)) {
    e.missing = true;
  } else {
    e.root = jsonfiles::read(file, label(name), e.error);
  }
  return entries_.emplace(std::string(name), std::move(e)).first->second;
}

void TemplateLibrary::define(const std::string& name, std::string_view json) {
  Entry e;
  e.root = jsonfiles::parse(json, label(name), e.error);
  entries_[name] = std::move(e);
  defined_.push_back(name);
  names_.reset();
}

const std::vector<std::string>& TemplateLibrary::names() {
  if (names_) return *names_;
  names_.emplace(defined_);
  std::error_code ec;
  const auto dir = engine_.assets() / "templates";
  if (!engine_.assets().empty() && std::filesystem::is_directory(dir, ec))
    for (const auto& f : std::filesystem::directory_iterator(dir, ec))
      if (f.is_regular_file() && f.path().extension() == ".json") names_->push_back(f.path().stem().string());
  std::sort(names_->begin(), names_->end());
  names_->erase(std::unique(names_->begin(), names_->end()), names_->end());
  return *names_;
}

void TemplateLibrary::clear() {
  entries_.clear();
  defined_.clear();
  names_.reset();
}

}  // namespace hover
