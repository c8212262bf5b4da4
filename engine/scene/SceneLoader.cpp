// The loader's stages, its place in the file (for messages) and references.
// Building objects from their JSON is in ObjectBuild.cpp.
#include "engine/scene/SceneLoader.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "engine/host/Engine.hpp"
#include "engine/scene/CopyPlan.hpp"
#include "engine/scene/JsonFiles.hpp"
#include "engine/scene/ParsedFiles.hpp"
#include "engine/scene/SceneError.hpp"
#include "engine/scene/TemplateLibrary.hpp"

namespace hover {
namespace {

GameObject* below(const GameObject& base, std::string_view path) {
  Transform* t = base.transform().find(path);
  return t ? &t->gameObject() : nullptr;
}

// `root` itself when the path names it, else the object the rest of the path leads to.
GameObject* fromRoot(GameObject& root, std::string_view path) {
  // With "Hud/Bar/Fill" the slash is at 3: the root must be named "Hud" and below() looks for
  // "Bar/Fill". Without a slash, substr(0, npos) compares the whole path with the root's name.
  const std::size_t slash = path.find('/');
  if (root.name() != path.substr(0, slash)) return nullptr;
  return slash == std::string_view::npos ? &root : below(root, path.substr(slash + 1));
}

// Depth first, each object before its children. Every call extends its parent's path, so the
// entries are full paths that can be compared with what a file wrote.
void collectPaths(const GameObject& go, const std::string& path, std::vector<std::string>& out) {
  out.push_back(path);
  for (const Transform* c : go.transform().children())
    collectPaths(c->gameObject(), path + "/" + c->gameObject().name(), out);
}

}  // namespace

SceneLoader::SceneLoader(Engine& engine, Lookup lookup)
    : engine_(engine), lookup_(lookup), templates_(engine.system<TemplateLibrary>()) {}

// After commit() the build is no longer open, so this destroys nothing that was handed over.
SceneLoader::~SceneLoader() { discard(); }

const TypeRegistry& SceneLoader::types() { return engine_.types(); }

// --- stages --------------------------------------------------------------------------

void SceneLoader::begin(Transform* parent) {
  // A loader can be used again: a build still open is destroyed and its batch ended here, before
  // beginBatch() below opens the next one.
  discard();
  errors_.clear();
  dependencies_.clear();
  report_.clear();
  seen_.clear();
  sources_.reset();  // made when a build reads text: a replay reads none
  held_.clear();
  planning_.reset();
  plannedObject_ = kNoObject;
  replaying_.reset();
  instanceRoot_ = nullptr;
  objectDepth_ = 0;
  objectsMade_ = 0;
  buildParent_ = parent;
  at(nullptr, {});
  engine_.world().beginBatch();
  open_ = true;
}

// References are resolved before the errors are counted, because an unresolved one must fail the
// build too. Each dependency then adds two lines to the report: its fault, and the places that
// needed it. The discard() on failure leaves the error lists alone, so the caller can still read
// them.
bool SceneLoader::finish() {
  resolveReferences();
  report_ = errors_;
  for (const Dependency& d : dependencies_) {
    report_.push_back(d.fault);
    report_.push_back(usedBy(d.file, d.places));
  }
  if (report_.empty()) return true;
  discard();
  return false;
}

// With 7 places the text lists the first five, separated by commas, and ends in " and 2 more";
// with 5 or fewer nothing follows the list.
std::string SceneLoader::usedBy(const std::string& file, const std::vector<std::string>& places) {
  constexpr std::size_t kShown = 5;
  std::string out = file + ": used by " + std::to_string(places.size()) + (places.size() == 1 ? " place: " : " places: ");
  for (std::size_t i = 0; i < places.size() && i < kShown; ++i) out += (i ? ", " : "") + places[i];
  if (places.size() > kShown) out += " and " + std::to_string(places.size() - kShown) + " more";
  return out;
}

// The document is read on every call, even when a plan exists, since the plan is looked up with
// it. The problem text is set beforehand for the two cases where read() is not called: no asset
// folder, or a name that is not plain.
bool SceneLoader::buildScene(std::string_view sceneName) {
  begin(nullptr);
  const std::string relative = "scenes/" + std::string(sceneName) + ".json";
  const std::string label = jsonfiles::label(engine_.assets(), relative);
  std::string problem = label + ": cannot read the file";
  if (!jsonfiles::plainName(sceneName)) problem = "'" + std::string(sceneName) + "' is not a scene name";
  auto doc = engine_.assets().empty() || !jsonfiles::plainName(sceneName)
                 ? nullptr
                 : engine_.system<ParsedFiles>().read(engine_.assets() / relative, label, problem);
  if (!doc) return refuse(problem);
  // The lambdas capture locals by reference, which holds because buildPlanned() calls them before
  // it returns.
  return buildPlanned(
      templates_.scenePlan(label, *doc), [&] { buildText(doc, label); },
      [&](std::shared_ptr<const CopyPlan> plan) { templates_.keepScenePlan(label, std::move(plan)); });
}

// Neither looks up a plan nor writes one: planning_ stays null after begin().
bool SceneLoader::buildSceneText(std::string_view json, const std::string& label) {
  begin(nullptr);
  std::string problem;
  auto doc = jsonfiles::parse(json, label, problem);
  if (!doc) return refuse(problem);
  buildText(doc, label);
  return finish();
}

// Goes through finish() so that a file that could not be read ends like any failed build: the
// report is filled and the world batch opened by begin() is closed.
bool SceneLoader::refuse(const std::string& problem) {
  record(problem);
  return finish();
}

void SceneLoader::buildText(std::shared_ptr<const nlohmann::json> doc, const std::string& label) {
  // Layers hold raw pointers into the JSON, so the document has to stay alive as long as the
  // build, and as long as a plan made from it.
  held_.push_back(doc);  // the first document, the one a scene's plan is kept for
  buildDocument(*doc, addSource(Source{label, {}}));
}

bool SceneLoader::buildTemplate(std::string_view templateName, Transform* parent) {
  begin(parent);
  at(&kByCode, {});  // asked for by code: messages name no file
  const std::string name(templateName);
  return buildPlanned(
      templates_.find(name).copyPlan,
      [&] {
        std::vector<Layer> layers;
        if (expandTemplate(name, {}, layers)) makeObject(layers, parent, name + "(Clone)", true, true);
      },
      [&](std::shared_ptr<const CopyPlan> plan) { templates_.keepCopyPlan(name, std::move(plan)); });
}

// Replays the plan while it fits; else builds afresh, writing down a plan to keep
// when the build has no errors.
template <class Build, class Keep>
bool SceneLoader::buildPlanned(const std::shared_ptr<const CopyPlan>& plan, Build build, Keep keep) {
  // A plan that no longer fits this world is passed over, and the fresh build below offers a new
  // one to keep.
  if (plan && plan->fits(engine_.world())) {
    // Held for the whole build, because places and pending references point at sources and text
    // owned by the plan.
    replaying_ = plan;
    PlanCursor next{*plan};
    // One cursor serves all the roots, so each replay() goes on from where the one before it
    // stopped.
    for (std::uint32_t i = 0; i < plan->roots; ++i) replay(next, buildParent_);
    return finish();
  }
  planning_ = std::make_shared<CopyPlan>();
  build();
  const std::shared_ptr<CopyPlan> made = std::exchange(planning_, nullptr);
  // Only a build whose references resolved as well gets this far; otherwise the half-written plan
  // is dropped with this function's local pointer. The documents and sources are then shared with
  // the plan, so its pointers into them outlive this loader.
  if (!finish()) return false;
  made->documents = held_;
  made->sources = sources_;
  made->noteLayers();
  keep(made);
  return true;
}

// A second call, or a call after a failed build, returns an empty list. setActive(true) runs while
// the batch is still open, so the hooks wait for endBatch() and find every root already in its
// final state.
std::vector<Ref<GameObject>> SceneLoader::commit() {
  std::vector<Ref<GameObject>> out;
  if (!open_) return out;
  out.reserve(heldRoots_.size());
  for (const HeldRoot& root : heldRoots_) {
    if (!root.object) continue;  // an old scene's farewell took it
    if (root.active) root.object->setActive(true);
    out.push_back(root.object);
  }
  roots_.clear();
  heldRoots_.clear();
  // The loader's own state is closed before endBatch(), which runs hooks: from here on discard()
  // no longer touches these objects.
  open_ = false;
  engine_.world().endBatch();
  return out;
}

// Can be called at any time and repeatedly: without an open build it only drops pending
// references, whose assign functions may refer to objects that are going away.
void SceneLoader::discard() {
  pending_.clear();
  if (!open_) return;
  for (const HeldRoot& root : heldRoots_)
    if (root.object) engine_.world().destroy(*root.object);
  roots_.clear();
  heldRoots_.clear();
  open_ = false;
  engine_.world().endBatch();  // nothing wakes: all of it is being destroyed
}

std::vector<Ref<GameObject>> SceneLoader::load(std::string_view sceneName) {
  if (!buildScene(sceneName)) throw SceneError(errors_);
  return commit();
}

// --- place and messages --------------------------------------------------------------------

const SceneLoader::Source SceneLoader::kByCode{};

// The sources sit in a deque because emplace_back() there leaves references to earlier elements
// valid; layers, pending references and source_ all keep such pointers. A vector would move them
// as it grew.
const SceneLoader::Source& SceneLoader::addSource(Source source) {
  if (!sources_) sources_ = std::make_shared<std::deque<Source>>();
  return sources_->emplace_back(std::move(source));
}

void SceneLoader::at(const Layer& layer) { at(layer.source, layer.pointer); }

void SceneLoader::at(const Source* source, std::string_view pointer) {
  source_ = source;
  pointer_.assign(pointer);
  // A view left over from a replay would otherwise overwrite the new pointer at the next pointer()
  // call.
  plannedPointer_.reset();
  marks_.clear();
}

// Only the view is stored, so setting a place costs no copy; pointer_ is stale until pointer() is
// called.
void SceneLoader::atPlanned(const Source* source, std::string_view pointer) {
  source_ = source;
  plannedPointer_ = pointer;
  marks_.clear();
}

const std::string& SceneLoader::pointer() const {
  // The exchange empties the view, so the copy happens once per place and segments appended later
  // by enter() are not overwritten.
  if (plannedPointer_) pointer_.assign(*std::exchange(plannedPointer_, std::nullopt));
  return pointer_;
}

void SceneLoader::enter(const std::string& segment) {
  // The mark is the length before the segment. From "/objects/0", entering "name" marks 10 and
  // gives "/objects/0/name"; leave() cuts back to 10. Calling pointer() here also copies a planned
  // place into pointer_ before the line below appends to it.
  marks_.push_back(pointer().size());
  pointer_ += '/';
  // One look at each character (find_first_of would search the set once per character).
  const bool plain = std::none_of(segment.begin(), segment.end(), [](char c) { return c == '~' || c == '/'; });
  // In a JSON Pointer '/' separates segments and '~' starts an escape, so a key holding either
  // cannot be appended as it is.
  if (plain) pointer_ += segment;
  else pointer_ += jsonfiles::escape(segment);
}

void SceneLoader::leave() {
  // Setting a new place clears the marks, so a leave() whose enter() came before that does nothing
  // and the new pointer stays whole.
  if (marks_.empty()) return;  // else enter() ran since the last place was set, and copied it
  pointer_.resize(marks_.back());
  marks_.pop_back();
}

// Gives "FILE: POINTER: message" plus the source's note, leaving out the parts that are empty.
// pointer() is called before pointer_ is read, since a planned place may not have been copied yet.
std::string SceneLoader::where(const std::string& message) const {
  std::string out;
  if (source_ && !source_->file.empty()) out = source_->file + ": ";
  if (!pointer().empty()) out += pointer_ + ": ";
  out += message;
  if (source_) out += source_->note;
  return out;
}

void SceneLoader::error(const std::string& message) { record(where(message)); }

void SceneLoader::failBecause(const std::string& file, const std::string& fault) {
  // Dependencies are matched by fault text, so ten fields stopped by one broken file give one
  // entry with ten places.
  auto it = std::find_if(dependencies_.begin(), dependencies_.end(),
                         [&](const Dependency& d) { return d.fault == fault; });
  if (it == dependencies_.end()) it = dependencies_.insert(it, Dependency{file, fault, {}});
  std::string place = source_ ? source_->file : std::string();
  if (!pointer().empty()) place += (place.empty() ? "" : ": ") + pointer_;
  it->places.push_back(place + (source_ ? source_->note : std::string()));
  throw Failure{};  // nothing of its own to record here
}

void SceneLoader::record(std::string message) {
  if (message.empty()) return;  // a broken file's fault, kept with its places
  // A template used twice reports its own mistakes once.
  if (seen_.insert(message).second) errors_.push_back(std::move(message));
}

void SceneLoader::fail(const std::string& message) { throw Failure{where(message)}; }

// --- references ----------------------------------------------------------------------------

void SceneLoader::reference(const nlohmann::json& value, std::function<std::string(GameObject&)> assign) {
  // The form is checked at once, while the current place is the reference itself; finding the
  // object waits for resolveReferences(), as it may not have been built yet.
  if (!value.is_object()) fail("expected a reference {\"ref\": \"A/B/C\"}, got " + jsonfiles::kindOf(value));
  for (const auto& [key, v] : value.items()) {
    if (key == "ref" || key == "component") {
      if (v.is_string()) continue;
      FieldScope s(*this, key);
      fail("expected a text, got " + jsonfiles::kindOf(v));
    }
    FieldScope s(*this, key);
    fail("unknown key '" + key + "' in a reference" + jsonfiles::didYouMean(key, {"ref", "component"}));
  }
  auto it = value.find("ref");
  // get_ref would throw on a value that is not a string; the loop above has already refused those.
  if (it == value.end() || it->get_ref<const std::string&>().empty())
    fail("a reference needs \"ref\": \"A/B/C\", the path of an object");
  const std::string& path = it->get_ref<const std::string&>();
  const bool relative = path == "." || path.starts_with("./");
  // The source, pointer and instance root are saved now, because all three will have changed by
  // the time the reference is resolved.
  pending_.push_back({source_, pointer(), path, relative, instanceRoot_, std::move(assign)});
}

void SceneLoader::resolveReferences() {
  // The list is swapped out so that an assign function which calls reference() cannot grow the
  // vector being looped over.
  std::vector<PendingRef> pending;
  pending.swap(pending_);
  for (auto& r : pending) {
    at(r.source, r.pointer);
    std::string_view path = r.written;
    // "." and "./" leave an empty path, meaning the base itself; "./A/B" leaves "A/B".
    if (r.relative) path = path.size() <= 2 ? std::string_view() : path.substr(2);
    GameObject* target = nullptr;
    // Outside an instance there is no base, so "./A/B" is looked up like "A/B", while "./" alone
    // finds nothing.
    if (r.relative && r.base) target = path.empty() ? r.base : below(*r.base, path);
    else if (!path.empty()) target = findAbsolute(path);
    if (!target) {
      // A standalone check can judge only paths inside an instance; the others may name objects of
      // a scene it does not have, so they are passed over silently.
      if (lookup_ == Lookup::Standalone && !(r.relative && r.base)) continue;
      error("no object '" + r.written + "'" + jsonfiles::didYouMean(r.written, knownPaths(r)));
      continue;
    }
    try {
      // assign returns an empty text on success, else the reason. A Failure already carries its
      // place and is recorded as it is; other exceptions get the place from error(). Either way
      // the loop goes on, so one build reports all its bad references.
      const std::string why = r.assign(*target);
      if (!why.empty()) error(why);
    } catch (const Failure& f) {
      record(f.message);
    } catch (const std::exception& e) {
      error(e.what());
    }
  }
}

// A root with the right name but without the rest of the path does not end the search, so roots
// may share a name.
GameObject* SceneLoader::findAbsolute(std::string_view path) const {
  for (GameObject* root : roots_)
    if (GameObject* g = fromRoot(*root, path)) return g;
  if (lookup_ == Lookup::Standalone) return nullptr;
  const World& world = engine_.world();
  for (GameObject* root : world.roots()) {
    // The old scene's objects are still in the world at this point; a reference to one of them
    // would be left without its object once the scene is unloaded.
    if (lookup_ == Lookup::Scene && !world.persistent(*root)) continue;
    if (GameObject* g = fromRoot(*root, path)) return g;
  }
  return nullptr;
}

// What the path could have meant, for the near miss of an unresolved one.
std::vector<std::string> SceneLoader::knownPaths(const PendingRef& r) const {
  std::vector<std::string> out;
  if (r.relative && r.base) {
    for (const Transform* c : r.base->transform().children())
      collectPaths(c->gameObject(), "./" + c->gameObject().name(), out);
    return out;
  }
  // Gathers the same roots findAbsolute() searches, so a suggestion is a path that could resolve.
  // This build's roots are in the world's list too, hence the check against adding them twice.
  std::vector<GameObject*> roots = roots_;
  if (lookup_ != Lookup::Standalone)
    for (GameObject* root : engine_.world().roots())
      if (std::find(roots_.begin(), roots_.end(), root) == roots_.end() &&
          (lookup_ == Lookup::Additive || engine_.world().persistent(*root)))
        roots.push_back(root);
  for (GameObject* root : roots) collectPaths(*root, root->name(), out);
  return out;
}

}  // namespace hover
