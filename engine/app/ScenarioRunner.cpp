#include "engine/app/ScenarioRunner.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <utility>

#include "autopilot/Autopilot.hpp"
#include "engine/app/Script.hpp"
#include "engine/app/ScriptTouches.hpp"
#include "engine/app/ScriptValues.hpp"
#include "engine/app/Targets.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/FieldAccess.hpp"
#include "engine/reflect/Operations.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/FileServer.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiSystem.hpp"

namespace hover {
namespace {

// A line that cannot be carried out; ends its script.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Outcome {
  bool ok = false;
  std::string expected;
  std::string got;
};

class Session {
 public:
  Session(const HostOptions& options, const Script& script, RunTotals& totals, std::ostream& out,
          const ScriptWindowMaker& windows)
      : script_(script), totals_(totals), out_(out), ownHost_(std::in_place, options), host_(*ownHost_) {
    options.types->resetGlobals();
    if (windows) ownWindow_ = windows(host_);
    window_ = ownWindow_.get();
  }
  // On a host of the caller's, which may carry on from earlier scripts.
  Session(Host& host, const Script& script, RunTotals& totals, std::ostream& out, const HostRun& how)
      : script_(script), totals_(totals), out_(out), host_(host), how_(&how), window_(how.window) {
    eventsFrom_ = engine().events().all().size();
  }

  void run() {
    for (const ScriptLine& line : script_.lines) {
      line_ = &line;
      if (how_ && how_->carryOn && skipped(line)) continue;
      try {
        if (how_ && how_->beforeLine) how_->beforeLine(line);
        execute(line);
      } catch (const LineError& e) {
        fail(e.what());
        return;
      } catch (const std::exception& e) {
        fail(std::string("error: ") + e.what());
        return;
      }
    }
  }

 private:
  Engine& engine() { return host_.engine(); }

  // Carrying on, the lines before the first `boot` are the earlier scripts'
  // business, and a `boot HOME` while HOME is on only marks where gains count from.
  bool skipped(const ScriptLine& line) {
    if (booted_) return false;
    if (line.words[0] != "boot") return true;
    if (line.words.size() == 2 && line.words[1] == how_->home &&
        engine().system<SceneManager>().activeSceneName() == how_->home) {
      booted_ = true;
      bootStore_ = storeSnapshot();
      return true;
    }
    return false;
  }

  std::map<std::string, StoreValue> storeSnapshot() {
    std::map<std::string, StoreValue> values;
    for (auto& e : engine().store().entries()) values.emplace(std::move(e.key), std::move(e.value));
    return values;
  }

  void fail(const std::string& message) {
    ++totals_.failed;
    out_ << fmt::format("{}:{}: {}\n", script_.file, line_->number, message);
  }
  void record(const Outcome& o) {
    if (o.ok) {
      ++totals_.passed;
    } else {
      ++totals_.failed;
      out_ << fmt::format("{}:{}: expected {}, got {}\n", script_.file, line_->number, o.expected, o.got);
    }
  }

  const std::string& word(std::size_t i) const {
    if (i >= line_->words.size()) throw LineError(fmt::format("'{}' needs more words", line_->text));
    return line_->words[i];
  }
  bool quoted(std::size_t i) const { return i < line_->quoted.size() && line_->quoted[i] >= 0; }
  std::size_t count() const { return line_->words.size(); }
  void needWords(std::size_t n, const char* usage) const {
    if (count() != n) throw LineError(fmt::format("usage: {}", usage));
  }
  double number(std::size_t i) const {
    const auto v = numbers::real(word(i));
    if (!v) throw LineError(fmt::format("'{}' is not a number", word(i)));
    return *v;
  }
  // Game time, from 0 to the host's longest run.
  double seconds(std::size_t i) const {
    const double s = number(i);
    if (s < 0 || s > Host::kMaxSeconds)
      throw LineError(fmt::format("'{}' is not from 0 to {} seconds (a day of game time)", word(i), Host::kMaxSeconds));
    return s;
  }
  std::int64_t whole(std::size_t i, std::int64_t max, std::string_view what, std::string_view note = {}) const {
    const auto v = numbers::whole(word(i));
    if (!v || *v < 0 || *v > max)
      throw LineError(fmt::format("{} takes a whole number from 0 to {}{}, not '{}'", what, max, note, word(i)));
    return *v;
  }
  // The value a check compares with; < <= > >= need a number.
  Value comparedWith(std::size_t i, const std::string& op) const {
    Value v = literal(word(i), quoted(i));
    if (ordersNumbers(op) && !v.is<int>() && !v.is<float>())
      throw LineError(fmt::format("'{}' is not a number; {} compares numbers", word(i), op));
    return v;
  }

  Resolved target(std::size_t i) {
    Resolved r = resolveTarget(engine(), targetAt(i));
    if (!r) throw LineError(r.error);
    return r;
  }
  TargetSpec targetAt(std::size_t i) const {
    TargetSpec s = parseTarget(word(i), line_->quoted[i]);
    if (!s.error.empty()) throw LineError(s.error);
    return s;
  }

  // --- commands ---------------------------------------------------------------

  void execute(const ScriptLine& line) {
    using Handler = void (Session::*)();
    static const std::map<std::string, Handler> commands = {
        {"store", &Session::storeCommand},   {"seed", &Session::seed},         {"ads", &Session::ads},
        {"services", &Session::servicesCmd}, {"net", &Session::net},           {"clock", &Session::clock},
        {"boot", &Session::boot},            {"wait", &Session::wait},         {"frames", &Session::frames},
        {"until", &Session::until},          {"click", &Session::click},       {"press", &Session::press},
        {"release", &Session::release},      {"touch", &Session::touch},       {"key", &Session::key},
        {"drag", &Session::drag},
        {"axis", &Session::axis},            {"tilt", &Session::tilt},         {"set", &Session::set},
        {"call", &Session::call},            {"teleport", &Session::teleport}, {"expect", &Session::expect},
        {"events", &Session::eventsCmd}, {"serve", &Session::serve},       {"config", &Session::configCmd},
        {"drive", &Session::drive},          {"screenshot", &Session::screenshot},
    };
    auto it = commands.find(line.words[0]);
    if (it == commands.end()) {
      std::vector<std::string> names;
      for (const auto& [n, h] : commands) names.push_back(n);
      const std::string near = text::nearMiss(line.words[0], names);
      throw LineError(fmt::format("unknown command '{}'{}", line.words[0],
                                  near.empty() ? "" : " (did you mean '" + near + "'?)"));
    }
    (this->*(it->second))();
  }

  void storeCommand() {
    SettingsStore& store = engine().store();
    if (word(1) == "fresh") {
      needWords(2, "store fresh");
      store.deleteAll();
      return;
    }
    if (word(1) != "set") throw LineError("usage: store fresh | store set KEY int|float|text VALUE");
    needWords(5, "store set KEY int|float|text VALUE");
    if (const std::string problem = storeKeyProblem(word(2)); !problem.empty()) throw LineError(problem);
    std::string error;
    const auto value = parseStoreValue(word(3), word(4), error);
    if (!value) throw LineError(error);
    setValue(store, word(2), *value);
  }

  void seed() {
    needWords(2, "seed N");
    const auto n = numbers::unsignedWhole(word(1));
    if (!n) throw LineError(fmt::format("seed takes a whole number from 0 to {}, not '{}'", UINT64_MAX, word(1)));
    engine().random().seed(*n);
  }

  void ads() {
    needWords(3, "ads rewarded on|off | ads interstitial ready|not-ready");
    Ads& ads = services(engine()).ads();
    if (word(1) == "rewarded" && (word(2) == "on" || word(2) == "off"))
      ads.setRewardedAvailable(word(2) == "on");
    else if (word(1) == "interstitial" && (word(2) == "ready" || word(2) == "not-ready"))
      ads.setInterstitialReady(word(2) == "ready");
    else
      throw LineError("usage: ads rewarded on|off | ads interstitial ready|not-ready");
  }

  void servicesCmd() {
    needWords(2, "services succeed|fail");
    if (word(1) != "succeed" && word(1) != "fail") throw LineError("usage: services succeed|fail");
    services(engine()).gameServices().setSucceeds(word(1) == "succeed");
  }

  void net() {
    needWords(2, "net online|offline");
    if (word(1) != "online" && word(1) != "offline") throw LineError("usage: net online|offline");
    services(engine()).network().setOnline(word(1) == "online");
  }

  void clock() {
    needWords(3, "clock set 2026-12-23T10:00:00 | clock advance SECONDS");
    Clock& clock = services(engine()).clock();
    if (word(1) == "set") {
      if (!clock.setFromIso(word(2))) throw LineError(fmt::format("'{}' is not a date and time", word(2)));
    } else if (word(1) == "advance") {
      clock.advance(number(2));
    } else {
      throw LineError("usage: clock set 2026-12-23T10:00:00 | clock advance SECONDS");
    }
  }

  // A file server for this script only; DIR is relative to the script.
  void serve() {
    needWords(2, "serve DIR | serve stop");
    server_.reset();
    if (word(1) == "stop") return;
    const std::filesystem::path folder = std::filesystem::path(script_.file).parent_path() / word(1);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
      throw LineError(fmt::format("serve: '{}' is not a folder (DIR is relative to the script)", folder.string()));
    server_ = std::make_unique<FileServer>(folder);
    serverAddress_ = server_->address();
  }

  // The services start anew with the identifier or address; so it comes before
  // `boot`, and before `net`, `ads` and `services`, which it sets back.
  void configCmd() {
    needWords(3, "config NAME VALUE");
    if (booted_) throw LineError("config comes before the first boot");
    const bool marked = word(2).find("{server}") != std::string::npos;
    if (marked && serverAddress_.empty()) throw LineError("'{server}' names no server: put a 'serve DIR' line first");
    ServiceHub& hub = engine().system<ServiceHub>();
    ServicesConfig config = hub.config();
    config.ids[word(1)] = withServer(word(2), serverAddress_);
    hub.configure(std::move(config));
  }

  void boot() {
    if (count() > 2) throw LineError("usage: boot [SCENE]");
    booted_ = true;
    bootStore_ = storeSnapshot();
    if (!host_.boot(count() == 2 ? word(1) : std::string())) {
      std::string why = "the scene could not be loaded";
      for (auto it = engine().events().all().rbegin(); it != engine().events().all().rend(); ++it)
        if (it->kind == "error") {
          why = it->detail.empty() ? it->arg : it->detail;
          break;
        }
      throw LineError(why);
    }
  }

  // Each frame first waits for the web requests in flight, so a reply from the
  // script's own server arrives on the next frame, as it would on a quick network.
  void step(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
      services(engine()).web().waitUntilIdle();
      host_.frames(1);
      if (window_) {
        window_->showFrame();
        if (window_->closed()) throw LineError("the window was closed");
      }
      if (!how_ || !how_->afterFrame) continue;
      if (std::string broken = how_->afterFrame(); !broken.empty()) throw LineError(broken);
    }
  }

  // The frame on screen as a picture; the file is relative to the working folder.
  void screenshot() {
    needWords(2, "screenshot FILE.png");
    if (!window_)
      throw LineError("screenshot needs a window to draw the frame in: run the script with 'hover run --window' "
                      "(on a display, or under xvfb-run)");
    const std::filesystem::path file = word(1);
    if (file.extension() != ".png")
      throw LineError(fmt::format("screenshot writes a PNG: '{}' does not end in .png", word(1)));
    if (const std::string problem = window_->screenshot(file); !problem.empty()) throw LineError(problem);
  }

  void wait() {
    needWords(2, "wait SECONDS");
    step(host_.framesFor(seconds(1)));
  }

  void frames() {
    needWords(2, "frames N");
    step(whole(1, host_.maxFrames(), "frames", " (a day of game time)"));
  }

  void until() {
    std::size_t within = 0;
    for (std::size_t i = 1; i < count(); ++i)
      if (word(i) == "within") within = i;
    if (within < 2 || within + 2 != count()) throw LineError("usage: until CONDITION within SECONDS");
    const double limit = seconds(within + 1);
    const std::int64_t maxFrames = std::max<std::int64_t>(1, host_.framesFor(limit));
    Outcome o = condition(1, within);
    for (std::int64_t i = 0; i < maxFrames && !o.ok; ++i) {
      step(1);
      o = condition(1, within);
    }
    if (!o.ok) o.expected += fmt::format(" within {} s", text::fromFloat(static_cast<float>(limit)));
    record(o);
  }

  Button& button(std::size_t i) {
    const TargetSpec s = targetAt(i);
    if (!s.field.empty()) throw LineError(fmt::format("'{}' names a field; {} takes a button", s.text, word(0)));
    Resolved r = resolveTarget(engine(), s);
    if (!r) throw LineError(r.error);
    Button* b = r.component ? dynamic_cast<Button*>(r.component) : r.object->getComponent<Button>().get();
    if (!b) throw LineError(fmt::format("no Button on '{}'", r.object->path()));
    if (!r.object->activeInHierarchy()) throw LineError(fmt::format("button '{}' is not active", r.object->path()));
    if (!b->enabled()) throw LineError(fmt::format("button '{}' is disabled", r.object->path()));
    if (!b->interactable) throw LineError(fmt::format("button '{}' is not interactable", r.object->path()));
    return *b;
  }
  // Where the script's finger goes down on a button; see ScriptTouches.hpp.
  Vec2 aim(Button& b) {
    needFreeFinger();
    std::string problem;
    const auto at = touchPoint(engine(), b, problem);
    if (!at) throw LineError(problem);
    return *at;
  }
  void needFreeFinger() {
    if (pressed_) throw LineError(fmt::format("button '{}' is still pressed: release it first", pressed_->gameObject().path()));
    for (const Touch& t : engine().system<Input>().touches())
      if (t.fingerId == kScriptFinger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
        throw LineError(fmt::format("finger {} is down: end its touch first", kScriptFinger));
  }
  // One frame with the finger's next touch phase.
  void finger(TouchPhase phase, Vec2 at) {
    engine().system<Input>().queueTouch(phase, at, kScriptFinger);
    step(1);
  }
  template <class Count>
  static void mustHaveFired(const Count& fired, const std::string& path, const char* what) {
    if (fired.count() == 0) throw LineError(fmt::format("button '{}' was touched but did not {}", path, what));
  }

  void click() {
    needWords(2, "click PATH");
    Button& b = button(1);
    const std::string path = b.gameObject().path();
    const Vec2 at = aim(b);
    FiredCount clicks(b, b.clicked);
    finger(TouchPhase::Began, at);
    finger(TouchPhase::Ended, at);
    mustHaveFired(clicks, path, "click");
  }
  void press() {
    needWords(2, "press PATH");
    Button& b = button(1);
    const Vec2 at = aim(b);
    FiredCount presses(b, b.pressed);
    finger(TouchPhase::Began, at);
    mustHaveFired(presses, b.gameObject().path(), "press");
    pressed_ = Ref<Button>(&b);
    pressedAt_ = at;
  }
  // The finger lifts where it went down; over the button that is also a click.
  void release() {
    needWords(2, "release PATH");
    if (heldButtonWentAway()) {
      pressed_ = {};
      finger(TouchPhase::Ended, pressedAt_);
      return;
    }
    Button& b = button(1);
    const std::string path = b.gameObject().path();
    if (pressed_.get() != &b) throw LineError(fmt::format("button '{}' is not pressed: press it first", path));
    pressed_ = {};
    FiredCount releases(b, b.released);
    finger(TouchPhase::Ended, pressedAt_);
    mustHaveFired(releases, path, "release");
  }

  // The held button was hidden or switched off under the finger (a screen took
  // the controls away): lifting the finger then fires nothing, as on a device.
  bool heldButtonWentAway() {
    if (!pressed_ || pressed_->canFire()) return false;
    const Resolved r = resolveTarget(engine(), targetAt(1));
    return r && &pressed_->gameObject() == r.object;
  }

  ScrollRect& scrollView(std::size_t i) {
    const TargetSpec s = targetAt(i);
    if (!s.field.empty()) throw LineError(fmt::format("'{}' names a field; drag takes a scroll view", s.text));
    Resolved r = resolveTarget(engine(), s);
    if (!r) throw LineError(r.error);
    auto* view = r.component ? dynamic_cast<ScrollRect*>(r.component) : r.object->getComponent<ScrollRect>().get();
    if (!view) throw LineError(fmt::format("no ScrollRect on '{}'", r.object->path()));
    if (!view->isActiveAndEnabled()) throw LineError(fmt::format("scroll view '{}' is not active", r.object->path()));
    return *view;
  }

  // The finger goes down on the scroll view's drag box (see ScriptTouches.hpp),
  // moves by (DX, DY) over kDragMoves frames and lifts there, as a player drags.
  static constexpr int kDragMoves = 10;
  void drag() {
    needWords(4, "drag PATH DX DY");
    ScrollRect& view = scrollView(1);
    const std::string path = view.gameObject().path();
    needFreeFinger();
    std::string problem;
    const auto from = dragPoint(engine(), view.gameObject(), problem);
    if (!from) throw LineError(problem);
    const Vec2 travel(static_cast<float>(number(2)), static_cast<float>(number(3)));
    const Vec2 to = *from + travel;
    const Vec2 screen = engine().system<Input>().screenSize();
    if (!(to.x >= 0 && to.y >= 0 && to.x <= screen.x && to.y <= screen.y))
      throw LineError(fmt::format("a drag from ({}, {}) by ({}, {}) leaves the {} x {} screen", text::fromFloat(from->x),
                                  text::fromFloat(from->y), word(2), word(3), text::fromFloat(screen.x),
                                  text::fromFloat(screen.y)));
    const float threshold = engine().system<UiSystem>().dragThreshold();
    if (glm::length(travel) < threshold)
      throw LineError(fmt::format("a drag of {} px does not begin: a finger must move {} px", text::fromFloat(glm::length(travel)),
                                  text::fromFloat(threshold)));
    FiredCount began(view, view.beganDrag);
    FiredCount ended(view, view.endedDrag);
    finger(TouchPhase::Began, *from);
    for (int i = 1; i <= kDragMoves; ++i) finger(TouchPhase::Moved, *from + travel * (static_cast<float>(i) / kDragMoves));
    finger(TouchPhase::Ended, to);
    if (began.count() == 0 || ended.count() == 0)
      throw LineError(fmt::format("scroll view '{}' was touched but did not {}", path,
                                  began.count() == 0 ? "begin a drag" : "end its drag"));
  }

  void touch() {
    needWords(4, "touch begin|move|end X Y");
    static const std::map<std::string, TouchPhase> phases = {
        {"begin", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"end", TouchPhase::Ended}};
    auto it = phases.find(word(1));
    if (it == phases.end()) throw LineError("usage: touch begin|move|end X Y");
    engine().system<Input>().queueTouch(it->second, Vec2(number(2), number(3)));
  }

  // `key NAME` taps (down in the next frame, up in the one after); `key NAME down`
  // holds it until `key NAME up`.
  void key() {
    if (count() != 2 && count() != 3) throw LineError("usage: key NAME [down|up]");
    const auto k = Input::keyByName(word(1));
    if (!k) throw LineError(fmt::format("unknown key '{}'", word(1)));
    Input& input = engine().system<Input>();
    if (count() == 2) {
      if (heldKeys_.count(*k)) throw LineError(fmt::format("key '{}' is held: release it with key {} up", word(1), word(1)));
      input.tapKey(*k);
    } else if (word(2) == "down") {
      if (!heldKeys_.insert(*k).second) throw LineError(fmt::format("key '{}' is already held", word(1)));
      input.queueKey(*k, true);
    } else if (word(2) == "up") {
      if (!heldKeys_.erase(*k)) throw LineError(fmt::format("key '{}' is not held: hold it with key {} down", word(1), word(1)));
      input.queueKey(*k, false);
    } else {
      throw LineError("usage: key NAME [down|up]");
    }
  }

  void axis() {
    needWords(3, "axis NAME VALUE");
    const auto& names = Input::axisNames();
    if (std::find(names.begin(), names.end(), word(1)) == names.end())
      throw LineError(fmt::format("unknown axis '{}' (axes: {})", word(1), text::join(names, ", ")));
    const double v = number(2);
    if (v < -1 || v > 1) throw LineError(fmt::format("an axis value is from -1 to 1, not '{}'", word(2)));
    engine().system<Input>().setAxis(word(1), static_cast<float>(v));
  }

  void tilt() {
    needWords(4, "tilt X Y Z");
    engine().system<Input>().setTilt(Vec3(number(1), number(2), number(3)));
  }

  void set() {
    if (count() == 4 && word(1) == "global") {
      const GlobalInfo* g = engine().types().findGlobal(word(2));
      if (!g) throw LineError(fmt::format("no global '{}'", word(2)));
      if (!g->set) throw LineError(fmt::format("global '{}' is read only", word(2)));
      g->set(literal(word(3), quoted(3)));
      return;
    }
    if (count() < 3) throw LineError("usage: set T.field VALUE | set global NAME VALUE");
    const TargetSpec s = targetAt(1);
    if (s.field.empty()) throw LineError("set needs a field: T.field");
    Resolved r = resolveTarget(engine(), s);
    if (!r) throw LineError(r.error);
    Component* c = r.component ? r.component : &r.object->transform();
    const bool known = c->typeInfo() && c->typeInfo()->field(s.field);
    if (!known && r.component && s.field == "enabled") {  // every component has its switch
      const Value v = literal(word(2), quoted(2));
      if (!v.is<bool>()) throw LineError("enabled takes true or false");
      c->setEnabled(*v.get<bool>());
      return;
    }
    if (!known && !r.component && s.field == "active") {
      const Value v = literal(word(2), quoted(2));
      if (!v.is<bool>()) throw LineError("active takes true or false");
      r.object->setActive(*v.get<bool>());
      return;
    }
    // Unquoted words are joined back, so [0, 10, 0] may hold blanks.
    std::vector<std::string> rest(line_->words.begin() + 2, line_->words.end());
    const std::string written = text::join(rest, " ");
    nlohmann::json value = quoted(2) && count() == 3 ? nlohmann::json(word(2)) : nlohmann::json::parse(written, nullptr, false);
    if (value.is_discarded()) value = written;
    const std::string error = setField(*c, s.field, value);
    if (error.empty()) return;
    if (error.rfind("no settable field", 0) == 0) throw LineError(error);
    throw LineError(s.text + (error[0] == '/' ? "" : ": ") + error);
  }

  void call() {
    if (count() < 2) throw LineError("usage: call T.op [ARG ...]");
    const TargetSpec s = targetAt(1);
    if (s.field.empty()) throw LineError("call needs an operation: T.op");
    Resolved r = resolveTarget(engine(), s);
    if (!r) throw LineError(r.error);
    if (!r.component) throw LineError("call needs a component: T#Type.op");
    const TypeInfo* info = r.component->typeInfo();
    const OpInfo* op = info ? info->op(s.field) : nullptr;
    if (!op) throw LineError(noSuchOperation(info, r.component->typeName(), s.field));
    // Each word as its parameter wants it: an object by target, a text as written.
    std::vector<Value> args;
    for (std::size_t i = 2; i < count(); ++i) {
      const ArgKind kind = i - 2 < op->params.size() ? op->params[i - 2].kind : ArgKind::Int;
      if (kind == ArgKind::Object) {
        Resolved a = target(i);
        args.push_back(a.component ? Value(Ref<Component>(a.component)) : Value(Ref<GameObject>(a.object)));
      } else {
        args.push_back(literal(word(i), quoted(i) || kind == ArgKind::Text));
      }
    }
    if (const std::string wrong = fitArguments(*op, args, engine().types()); !wrong.empty()) throw LineError(wrong);
    engine().world().guarded(r.component, op->name.c_str(), [&] { op->call(*r.component, args); });
  }

  // Moves an object; a body on it follows its transform at the next step.
  void teleport() {
    if (!(count() == 5 || (count() == 4 && word(2) == "to")))
      throw LineError("usage: teleport T X Y Z | teleport T to T2");
    Resolved r = target(1);
    const Vec3 to = count() == 5 ? Vec3(number(2), number(3), number(4)) : target(3).object->transform().position();
    r.object->transform().setPosition(to);
  }

  // --- driving by the autopilot (autopilot/Autopilot.hpp) ---------------------------

  static constexpr const char* kDriveUsage =
      "usage: drive to X Z [within S] | drive to TARGET [within S] | drive follow TARGET [for S] | "
      "drive stop [within S] | drive speed F";
  static constexpr double kDriveSeconds = 60;   // drive to, without `within`
  static constexpr double kFollowSeconds = 10;  // drive follow, without `for`
  static constexpr double kStopSeconds = 10;    // drive stop, without `within`
  static constexpr double kThrottleSeconds = 2; // drive speed: the handle is dragged in a few frames

  autopilot::Autopilot& driver() {
    if (!driver_) driver_ = std::make_unique<autopilot::Autopilot>(engine());
    return *driver_;
  }

  void drive() {
    if (count() < 2) throw LineError(kDriveUsage);
    const std::string& how = word(1);
    if (how == "speed") return driveSpeed();
    if (how == "stop") return driveStop();
    if (how == "to") return driveTo();
    if (how == "follow") return driveFollow();
    throw LineError(kDriveUsage);
  }

  // Seconds after `keyword` at the line's end (the words before it are the
  // command's), or the default; `end` is where the command's words stop.
  double timeLimit(const char* keyword, double fallback, std::size_t& end) const {
    end = count();
    if (count() >= 2 && word(count() - 2) == keyword) {
      end = count() - 2;
      return seconds(count() - 1);
    }
    return fallback;
  }

  // Where the hovercraft got to, and what kept the autopilot from its controls.
  std::string whereTheCraftIs() {
    autopilot::Autopilot& d = driver();
    const Vec3 p = d.position();
    std::string at = fmt::format("at ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
    if (!d.problem().empty()) at += "; " + d.problem();
    return at;
  }
  // The line's failure: `shortfall` when the hovercraft was there to drive.
  std::string driveFailure(const std::string& what, const std::string& shortfall, double limit) {
    autopilot::Autopilot& d = driver();
    const std::string seconds = text::fromFloat(static_cast<float>(limit));
    if (!d.hasCraft()) return fmt::format("{}: {} after {} s", what, d.problem(), seconds);
    if (d.goalLost()) return fmt::format("{}: the target went away, {}", what, whereTheCraftIs());
    return fmt::format("{}: {} after {} s, {}", what, shortfall, seconds, whereTheCraftIs());
  }

  // Frames of the autopilot until `done` holds (checked before each frame) or the time is up.
  template <class Done>
  bool driveUntil(double limit, Done&& done) {
    const std::int64_t frames = std::max<std::int64_t>(1, host_.framesFor(limit));
    autopilot::Autopilot& d = driver();
    bool ok = false;
    for (std::int64_t i = 0; i <= frames && !ok; ++i) {
      d.tick();
      ok = done();
      if (!ok && i < frames) step(1);
    }
    return ok;
  }

  void driveOutcome(bool ok, const std::string& failure) {
    driver().letGo();
    if (ok)
      ++totals_.passed;
    else
      fail(failure);
  }

  void driveSpeed() {
    needWords(3, "drive speed F");
    const double share = number(2);
    if (share < 0 || share > 1) throw LineError(fmt::format("drive speed takes a throttle from 0 (rest) to 1 (full), not '{}'", word(2)));
    autopilot::Autopilot& d = driver();
    d.setCruise(static_cast<float>(share));
    d.holdThrottle();
    const bool ok = driveUntil(kThrottleSeconds, [&] { return d.throttleSet(); });
    driveOutcome(ok, driveFailure("drive speed " + word(2), "the throttle is not there", kThrottleSeconds));
  }

  void driveStop() {
    std::size_t end = 0;
    const double limit = timeLimit("within", kStopSeconds, end);
    if (end != 2) throw LineError("usage: drive stop [within S]");
    autopilot::Autopilot& d = driver();
    d.stop();
    const bool ok = driveUntil(limit, [&] { return d.still() && d.throttleSet(); });
    driveOutcome(ok, driveFailure("drive stop", fmt::format("still moving at {:.1f} m/s", d.speed()), limit));
  }

  void driveTo() {
    std::size_t end = 0;
    const double limit = timeLimit("within", kDriveSeconds, end);
    autopilot::Autopilot& d = driver();
    std::string goal;
    if (end == 4 && numbers::real(word(2)) && numbers::real(word(3))) {
      d.driveTo(Vec3(number(2), 0, number(3)));
      goal = word(2) + " " + word(3);
    } else if (end == 3) {
      Resolved r = target(2);
      d.driveTo(*r.object);
      goal = word(2);
    } else {
      throw LineError("usage: drive to X Z [within S] | drive to TARGET [within S]");
    }
    const bool ok = driveUntil(limit, [&] { return d.arrived() || d.goalLost(); }) && !d.goalLost();
    driveOutcome(ok, driveFailure("drive to " + goal, fmt::format("{:.1f} m short", d.distanceToGoal()), limit));
  }

  // Passes when the target is still there and at most twice the following gap away at the end.
  void driveFollow() {
    std::size_t end = 0;
    const double limit = timeLimit("for", kFollowSeconds, end);
    if (end != 3) throw LineError("usage: drive follow TARGET [for S]");
    Resolved r = target(2);
    autopilot::Autopilot& d = driver();
    d.follow(*r.object);
    driveUntil(limit, [&] { return d.goalLost(); });
    const bool ok = !d.goalLost() && d.hasCraft() && d.distanceToGoal() <= 2 * autopilot::Autopilot::kFollowGap;
    driveOutcome(ok, driveFailure("drive follow " + word(2), fmt::format("{:.1f} m behind", d.distanceToGoal()), limit));
  }

  void eventsCmd() {
    needWords(2, "events clear");
    if (word(1) != "clear") throw LineError("usage: events clear");
    eventsFrom_ = engine().events().all().size();
  }

  // --- checks --------------------------------------------------------------------

  void expect() {
    if (count() < 2) throw LineError("usage: expect WHAT ...");
    record(condition(1, count()));
  }

  // Words [from, to) of the line hold a condition.
  Outcome condition(std::size_t from, std::size_t to) {
    const std::string& what = word(from);
    const std::size_t n = to - from;
    auto arg = [&](std::size_t k) -> const std::string& { return word(from + k); };
    if (what == "scene") {
      if (n != 2) throw LineError("usage: expect scene NAME");
      const std::string got = engine().system<SceneManager>().activeSceneName();
      return {got == arg(1), "scene " + arg(1), "scene " + got};
    }
    if (what == "active" || what == "inactive") {
      if (n != 2) throw LineError(fmt::format("usage: expect {} T", what));
      Resolved r = resolveTarget(engine(), targetAt(from + 1));
      if (!r) return {false, what + " " + arg(1), r.error};
      const bool on = r.component ? r.component->isActiveAndEnabled() : r.object->activeInHierarchy();
      return {on == (what == "active"), what + " " + arg(1), on ? "active" : "inactive"};
    }
    if (what == "text") {
      if (n != 3) throw LineError("usage: expect text T \"...\"");
      Resolved r = resolveTarget(engine(), targetAt(from + 1));
      if (!r) return {false, "text \"" + arg(2) + "\"", r.error};
      Component* c = r.component ? r.component : r.object->componentByTypeName("Text");
      const FieldInfo* f = c && c->typeInfo() ? c->typeInfo()->field("text") : nullptr;
      if (!f) return {false, "text \"" + arg(2) + "\"", "no Text on '" + r.object->path() + "'"};
      const std::string got = f->get(*c).toText();
      return {got == arg(2), "text \"" + arg(2) + "\"", "\"" + got + "\""};
    }
    if (what == "field") {
      if (n != 4 || !isCompareOp(arg(2))) throw LineError("usage: expect field T.field OP VALUE");
      const TargetSpec s = targetAt(from + 1);
      const std::string want = fmt::format("{} {} {}", s.text, arg(2), arg(3));
      Resolved r = resolveTarget(engine(), s);
      if (!r) return {false, want, r.error};
      std::string error;
      const Value got = readField(engine(), r, s.field, error);
      if (!error.empty()) return {false, want, error};
      return {compare(got, arg(2), comparedWith(from + 3, arg(2))), want, got.toText()};
    }
    if (what == "count") {
      if (n != 4 || !isCompareOp(arg(2)) || arg(2) == "contains")
        throw LineError("usage: expect count #Type|tag:TAG|name:NAME OP N");
      const TargetSpec s = targetAt(from + 1);
      const bool named = s.object.rfind("tag:", 0) == 0 || s.object.rfind("name:", 0) == 0;
      if (!s.field.empty() || !(named || (s.object.empty() && !s.type.empty())))
        throw LineError(fmt::format("'{}': count takes #Type, tag:TAG or name:NAME (each may add #Type)", s.text));
      const int want = static_cast<int>(whole(from + 3, INT32_MAX, "count"));
      const int got = countTargets(engine(), s);
      return {compare(Value(got), arg(2), Value(want)), fmt::format("count {} {} {}", s.text, arg(2), want),
              std::to_string(got)};
    }
    if (what == "global") {
      if (n != 4 || !isCompareOp(arg(2))) throw LineError("usage: expect global NAME OP VALUE");
      const GlobalInfo* g = engine().types().findGlobal(arg(1));
      if (!g) {
        const std::string near = text::nearMiss(arg(1), engine().types().globalNames());
        throw LineError(fmt::format("no global '{}'{}", arg(1), near.empty() ? "" : " (did you mean '" + near + "'?)"));
      }
      const Value want = comparedWith(from + 3, arg(2));
      const Value got = g->get();
      return {compare(got, arg(2), want), fmt::format("{} {} {}", arg(1), arg(2), arg(3)),
              got.toText()};
    }
    if (what == "timescale") {
      if (n != 2) throw LineError("usage: expect timescale V");
      const Value want = number(from + 1);
      const Value got = engine().time().timeScale();
      return {compare(got, "=", want), "time scale " + arg(1), got.toText()};
    }
    if (what == "store") return storeCondition(from, n);
    if (what == "gain") return gainCondition(from, n);
    if (what == "event") return eventCondition(from + 1, to, false);
    if (what == "no") {
      if (n < 3 || arg(1) != "event") throw LineError("usage: expect no event KIND [ARG]");
      return eventCondition(from + 2, to, true);
    }
    throw LineError(fmt::format("cannot expect '{}'", what));
  }

  Outcome storeCondition(std::size_t from, std::size_t n) {
    auto arg = [&](std::size_t k) -> const std::string& { return word(from + k); };
    const bool absent = n == 3 && arg(2) == "absent";
    if (!absent && (n != 4 || arg(2) != "=")) throw LineError("usage: expect store KEY = VALUE | absent");
    const std::string& key = arg(1);
    std::optional<StoreValue> stored;
    for (const auto& e : engine().store().entries())
      if (e.key == key) stored = e.value;
    const std::string got = stored ? toText(*stored) : std::string("absent");
    if (absent) return {!stored, "store " + key + " absent", got};
    bool ok = false;
    if (stored) {
      const Value want = literal(arg(3), quoted(from + 3));
      if (auto* s = std::get_if<std::string>(&*stored))
        ok = *s == arg(3);
      else if (auto* i = std::get_if<int>(&*stored))
        ok = compare(Value(*i), "=", want);
      else
        ok = compare(Value(std::get<float>(*stored)), "=", want);
    }
    return {ok, "store " + key + " = " + arg(3), got};
  }

  // A stored number's change since the last `boot`; absent reads 0.
  Outcome gainCondition(std::size_t from, std::size_t n) {
    auto arg = [&](std::size_t k) -> const std::string& { return word(from + k); };
    if (n != 4 || !isCompareOp(arg(2)) || arg(2) == "contains") throw LineError("usage: expect gain KEY OP N");
    if (!booted_) throw LineError("expect gain counts from the last boot: put a 'boot' line first");
    const Value want = comparedWith(from + 3, arg(2));
    if (!want.is<int>() && !want.is<float>()) throw LineError(fmt::format("'{}' is not a number; a gain is one", arg(3)));
    const std::string& key = arg(1);
    std::optional<StoreValue> now;
    for (auto& e : engine().store().entries())
      if (e.key == key) now = std::move(e.value);
    const auto then = bootStore_.find(key);
    const std::optional<StoreValue> before = then == bootStore_.end() ? std::nullopt : std::optional(then->second);
    const std::string wanted = fmt::format("gain {} {} {}", key, arg(2), arg(3));
    for (const std::optional<StoreValue>* v : {&std::as_const(now), &before})
      if (*v && std::holds_alternative<std::string>(**v))
        return {false, wanted, fmt::format("{} holds text \"{}\", not a number", key, std::get<std::string>(**v))};
    return {compare(storeGain(before, now), arg(2), want), wanted, storeGain(before, now).toText()};
  }
  // Whole numbers stay whole unless either side is a float or the change leaves 32 bits.
  static Value storeGain(const std::optional<StoreValue>& before, const std::optional<StoreValue>& now) {
    auto isFloat = [](const std::optional<StoreValue>& v) { return v && std::holds_alternative<float>(*v); };
    auto asNumber = [](const std::optional<StoreValue>& v) -> double {
      return !v ? 0.0 : std::holds_alternative<float>(*v) ? std::get<float>(*v) : std::get<int>(*v);
    };
    const double gain = asNumber(now) - asNumber(before);
    if (isFloat(before) || isFloat(now) || gain < INT32_MIN || gain > INT32_MAX) return Value(gain);
    return Value(static_cast<int>(gain));
  }

  // KIND [ARG] [count N], among the events since the script began (or `events clear`).
  Outcome eventCondition(std::size_t from, std::size_t to, bool none) {
    if (from >= to) throw LineError("usage: expect event KIND [ARG] [count N]");
    const std::string kind = word(from);
    std::optional<std::string> arg;
    std::optional<int> wanted;
    std::size_t i = from + 1;
    if (i < to && word(i) != "count") arg = word(i++);
    if (i < to) {
      if (none || word(i) != "count" || i + 2 != to) throw LineError("usage: expect event KIND [ARG] [count N]");
      wanted = static_cast<int>(whole(i + 1, INT32_MAX, "count"));
    }
    const auto& all = engine().events().all();
    int seen = 0;
    std::vector<std::string> sameKind;
    for (std::size_t k = std::min(eventsFrom_, all.size()); k < all.size(); ++k) {
      if (all[k].kind != kind) continue;
      if (!arg || all[k].arg == *arg) ++seen;
      sameKind.push_back(all[k].arg);
    }
    const std::string what = fmt::format("event {}{}", kind, arg ? " " + *arg : "");
    std::string got = fmt::format("{} such event{}", seen, seen == 1 ? "" : "s");
    if (seen == 0 && !sameKind.empty()) {
      const std::size_t shown = std::min<std::size_t>(sameKind.size(), 5);
      got += fmt::format(" ({} events: {}{})", kind,
                         text::join(std::vector<std::string>(sameKind.end() - static_cast<std::ptrdiff_t>(shown), sameKind.end()), ", "),
                         sameKind.size() > shown ? ", ..." : "");
    }
    if (none) return {seen == 0, "no " + what, got};
    if (wanted) return {seen == *wanted, fmt::format("{} count {}", what, *wanted), got};
    return {seen > 0, what, got};
  }

  const Script& script_;
  RunTotals& totals_;
  std::ostream& out_;
  std::optional<Host> ownHost_;  // a script on its own has a fresh host
  Host& host_;
  const HostRun* how_ = nullptr;
  std::map<std::string, StoreValue> bootStore_;  // the store at the last `boot`
  const ScriptLine* line_ = nullptr;
  std::size_t eventsFrom_ = 0;
  Ref<Button> pressed_;  // held down by `press` until `release`
  std::set<Key> heldKeys_;  // held down by `key NAME down` until `key NAME up`
  Vec2 pressedAt_{0};
  bool booted_ = false;
  std::string serverAddress_;  // the last `serve`'s, kept after `serve stop` for a refused address
  std::unique_ptr<autopilot::Autopilot> driver_;  // made by the first `drive`
  std::unique_ptr<ScriptWindow> ownWindow_;  // a window on the script's own host; goes before it
  ScriptWindow* window_ = nullptr;
  std::unique_ptr<FileServer> server_;  // last: stops before the host goes
};

}  // namespace

bool runOnHost(Host& host, const Script& script, RunTotals& totals, std::ostream& out, const HostRun& how) {
  const int failedBefore = totals.failed;
  try {
    Session(host, script, totals, out, how).run();
  } catch (const std::exception& e) {
    ++totals.failed;
    out << fmt::format("{}: {}\n", script.file, e.what());
  }
  return totals.failed == failedBefore;
}

ScenarioRunner::ScenarioRunner(HostOptions options, std::ostream& out, ScriptWindowMaker windows)
    : options_(std::move(options)), out_(out), windows_(std::move(windows)) {
  // Tools never touch the player's progress unless asked to.
  if (options_.store.empty()) options_.store = ":memory:";
}

RunTotals ScenarioRunner::run(const std::vector<std::filesystem::path>& scripts) {
  RunTotals totals;
  for (const auto& s : scripts) runOne(s, totals);
  out_ << fmt::format("{} passed, {} failed\n", totals.passed, totals.failed);
  return totals;
}

void ScenarioRunner::runOne(const std::filesystem::path& path, RunTotals& totals) {
  std::vector<std::string> errors;
  const Script script = readScript(path, errors);
  if (!errors.empty()) {
    for (const auto& e : errors) out_ << e << '\n';
    totals.failed += static_cast<int>(errors.size());
    return;
  }
  try {
    Session session(options_, script, totals, out_, windows_);
    session.run();
  } catch (const std::exception& e) {
    ++totals.failed;
    out_ << fmt::format("{}: {}\n", script.file, e.what());
  }
}

}  // namespace hover
