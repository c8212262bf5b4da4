/*
 * Loads templates on demand into entries_, keeps them, and works out which ones form cycles or
 * nest too deep. A lookup parses the file and scans its uses; the first question about a fault
 * then walks those uses depth first, and each group that closes gets its cycle flag or height.
 * Fault messages and pointers are read back from these results. define() wipes them along with the
 * stored plans, because one new template can change the answer for others.
 */
#include "engine/scene/TemplateLibrary.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

#include "engine/core/Text.hpp"
#include "engine/scene/CopyPlan.hpp"
#include "engine/scene/JsonFiles.hpp"

namespace hover {
TemplateLibrary::TemplateLibrary(Engine& engine)
    : engine_(engine), folderLabel_(jsonfiles::label(engine.assets(), "templates/")) {}

TemplateLibrary::~TemplateLibrary() = default;

std::string TemplateLibrary::label(std::string_view name) const {
  return folderLabel_ + std::string(name) + ".json";
}

const TemplateLibrary::Entry& TemplateLibrary::find(std::string_view name) { return lookup(name); }

TemplateLibrary::Entry& TemplateLibrary::lookup(std::string_view name) {
  auto it = entries_.find(std::string(name));
  if (it != entries_.end()) return it->second;
  Entry e;
  const auto file = engine_.assets() / "templates" / (std::string(name) + ".json");
  std::error_code ec;
  // The name is checked before the disk is asked. A missing or malformed template gets an entry
  // too, so later lookups don't try its file again.
  if (!jsonfiles::plainName(name) || engine_.assets().empty() || !std::filesystem::is_regular_file(file, ec)) {
    e.missing = true;
  } else {
    e.root = jsonfiles::read(file, label(name), e.error);
    if (e.root) e.uses = scanUses(*e.root, false);
  }
  // References into an unordered_map survive later insertions, so analyse() can hold one Entry
  // while it looks up others.
  return entries_.emplace(std::string(name), std::move(e)).first->second;
}

void TemplateLibrary::define(const std::string& name, std::string_view json) {
  Entry e;
  e.root = jsonfiles::parse(json, label(name), e.error);
  if (e.root) e.uses = scanUses(*e.root, false);
  // Copies of other templates, and scenes, may hold this one: made afresh from now on.
  for (auto& [n, other] : entries_) other.copyPlan.reset();
  scenePlans_.clear();
  // What was found about uses may change with it: found again on demand.
  if (visits_ > 0)
    for (auto& [n, other] : entries_) {
      other.index = other.low = other.group = -1;
      other.cyclic = other.onStack = false;
      other.height = 0;
      other.deepest.clear();
    }
  visits_ = 0;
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
  // unique() drops only neighbours, hence the sort; a name both defined and on disk is listed
  // once.
  names_->erase(std::unique(names_->begin(), names_->end()), names_->end());
  return *names_;
}

std::string TemplateLibrary::structuralFault(std::string_view name) {
  const std::string key(name);
  const Entry& e = find(key);
  if (!e.root) return {};
  analyse(key);
  if (e.cyclic) return "template cycle: " + cyclePath(key);
  if (e.height <= kMaxNesting) return {};
  return "templates nested " + std::to_string(e.height) + " deep (" + chainPath(key) + "); at most " +
         std::to_string(kMaxNesting) + " may be inside each other";
}

std::string TemplateLibrary::structuralFaultPointer(std::string_view name) {
  if (structuralFault(name).empty()) return {};
  const Entry& e = find(name);
  // On a cycle a field use can lead round as well as an instance, so the group decides; for depth
  // only instances count.
  for (const TemplateUse& u : e.uses.templates)
    if (e.cyclic ? find(u.name).group == e.group : u.name == e.deepest && !u.spawned) return u.pointer;
  return {};
}

// Tarjan's strongly connected groups, without recursion: a group of more than one
// template (or one that uses itself) is a cycle. Groups close after every group
// they reach, so heights are known bottom up.
void TemplateLibrary::analyse(const std::string& start) {
  if (find(start).index >= 0) return;
  struct Frame {
    std::string name;
    std::size_t next = 0;
  };
  std::vector<Frame> frames;
  std::vector<std::string> stack;
  auto visit = [&](const std::string& name) {
    Entry& e = entries_.at(name);
    e.index = e.low = visits_++;
    e.onStack = true;
    stack.push_back(name);
    frames.push_back({name});
  };
  visit(start);
  while (!frames.empty()) {
    Frame& f = frames.back();
    Entry& e = entries_.at(f.name);
    if (f.next < e.uses.templates.size()) {
      // next moves on before visit(), which may grow frames and leave f dangling.
      const std::string used = e.uses.templates[f.next++].name;
      Entry& u = lookup(used);
      if (!u.root) continue;
      // A used template still on the stack closes a loop, so low drops to its index. One visited
      // but off the stack is in a finished group and leaves low alone.
      if (u.index < 0) visit(used);
      else if (u.onStack) e.low = std::min(e.low, u.index);
      continue;
    }
    const std::string name = f.name;
    frames.pop_back();
    if (!frames.empty()) {
      Entry& parent = entries_.at(frames.back().name);
      parent.low = std::min(parent.low, e.low);
    }
    // With A using B and B using A, A has index 0 and B index 1; B's low falls to 0, so B stays
    // open and A closes both.
    if (e.low == e.index) closeGroup(name, stack);
  }
}

void TemplateLibrary::closeGroup(const std::string& top, std::vector<std::string>& stack) {
  // base() points one past the found element, so one step back lands on top; the group is top and
  // whatever was pushed after it.
  const auto from = std::find(stack.rbegin(), stack.rend(), top).base() - 1;
  const std::vector<std::string> members(from, stack.end());
  stack.erase(from, stack.end());
  const int group = groups_++;
  Entry& first = entries_.at(top);
  bool cyclic = members.size() > 1;
  for (const TemplateUse& u : first.uses.templates) cyclic = cyclic || u.name == top;
  for (const std::string& m : members) {
    Entry& e = entries_.at(m);
    e.onStack = false;
    e.group = group;
    e.cyclic = cyclic;
  }
  // Cyclic templates keep height 0, which is why structuralFault() tests cyclic first. From here
  // on the group has one member, top.
  if (cyclic) return;
  first.height = 1;
  for (const TemplateUse& u : first.uses.templates) {
    const Entry& used = find(u.name);
    if (u.spawned || !used.root || used.cyclic) continue;  // a cycle is its own fault, met where it is used
    // Used templates closed earlier, so their heights are final. If B uses C and A uses both, C is
    // 1, B 2 and A 3 with deepest B; on a tie the first use stays.
    if (used.height + 1 > first.height) {
      first.height = used.height + 1;
      first.deepest = u.name;
    }
  }
}

// "A -> B -> A": the shortest way round from `name` back to itself, within its cycle.
std::string TemplateLibrary::cyclePath(const std::string& name) {
  const int group = find(name).group;
  // Maps each template reached to the one that used it. Searching breadth first makes the first
  // way back to name a shortest one.
  std::unordered_map<std::string, std::string> from;
  std::vector<std::string> todo{name};
  for (std::size_t i = 0; i < todo.size(); ++i) {
    for (const TemplateUse& u : find(todo[i]).uses.templates) {
      if (find(u.name).group != group || from.contains(u.name)) continue;
      from[u.name] = todo[i];
      if (u.name == name) break;
      todo.push_back(u.name);
    }
    if (from.contains(name)) break;
  }
  std::vector<std::string> path{name};
  // Walks back from name: for A using B, B using C and C using A it collects A, C, B, then A
  // again, and the reversal puts them in order.
  for (std::string at = from[name]; at != name; at = from[at]) path.push_back(at);
  path.push_back(name);
  std::reverse(path.begin(), path.end());
  return text::join(path, " -> ");
}

// "T0 -> T1 -> T2 -> ... -> T40": the deepest chain from `name`, its middle left out.
std::string TemplateLibrary::chainPath(const std::string& name) {
  std::vector<std::string> path;
  for (std::string at = name; !at.empty() && path.size() <= kMaxNesting + 1; at = find(at).deepest) path.push_back(at);
  std::string last;
  for (std::string at = path.back(); !at.empty(); at = find(at).deepest) last = at;
  if (path.size() > 4) path.resize(3);
  if (last != path.back()) path.insert(path.end(), {"...", last});
  return text::join(path, " -> ");
}

void TemplateLibrary::keepCopyPlan(std::string_view name, std::shared_ptr<const SceneLoader::CopyPlan> plan) {
  lookup(name).copyPlan = std::move(plan);
}

std::shared_ptr<const SceneLoader::CopyPlan> TemplateLibrary::scenePlan(const std::string& file,
                                                                        const nlohmann::json& doc) const {
  auto it = scenePlans_.find(file);
  if (it == scenePlans_.end() || it->second->documents.front().get() != &doc) return nullptr;
  return it->second;
}

// The plan must be non-null and hold at least one document, since scenePlan() reads front()
// unchecked.
void TemplateLibrary::keepScenePlan(const std::string& file, std::shared_ptr<const SceneLoader::CopyPlan> plan) {
  scenePlans_[file] = std::move(plan);
}

// Text given to define() is forgotten too. visits_ may run on, since new entries start at -1 and
// only the order of visits matters.
void TemplateLibrary::clear() {
  entries_.clear();
  scenePlans_.clear();
  defined_.clear();
  names_.reset();
}

}  // namespace hover
