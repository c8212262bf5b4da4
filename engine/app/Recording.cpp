#include "engine/app/Recording.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/store/SettingsStore.hpp"

namespace hover {
namespace {

using nlohmann::json;

constexpr const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

json storeJson(const SettingsStore& store) {
  json all = json::array();
  for (const StoreEntry& e : store.entries()) {
    json entry{{"key", e.key}};
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) entry["int"] = v;
          else if constexpr (std::is_same_v<V, float>) entry["float"] = v;
          else entry["text"] = v;
        },
        e.value);
    all.push_back(std::move(entry));
  }
  return all;
}

json inputJson(const QueuedInput& in, std::int64_t frame) {
  json line{{"frame", frame}};
  switch (in.kind) {
    case QueuedInput::Kind::Touch:
      line["touch"] = {in.finger, kPhases[static_cast<int>(in.phase)], in.position.x, in.position.y};
      break;
    case QueuedInput::Kind::Key: line["key"] = {std::string(Input::keyName(in.key)), in.down}; break;
    case QueuedInput::Kind::Axis: line["axis"] = {in.axis, in.value}; break;
    case QueuedInput::Kind::Tilt: line["tilt"] = {in.tilt.x, in.tilt.y, in.tilt.z}; break;
  }
  return line;
}

// A line of a recording that does not say what it should: the file and line.
[[noreturn]] void refuse(const std::filesystem::path& file, int line, const std::string& what) {
  throw HostError(fmt::format("{}:{}: {}", file.string(), line, what));
}

QueuedInput inputOf(const json& line, const std::filesystem::path& file, int n) {
  QueuedInput in;
  if (const auto t = line.find("touch"); t != line.end()) {
    if (!t->is_array() || t->size() != 4 || !(*t)[0].is_number_integer() || !(*t)[1].is_string() ||
        !(*t)[2].is_number() || !(*t)[3].is_number())
      refuse(file, n, "a touch is [finger, phase, x, y]");
    in.kind = QueuedInput::Kind::Touch;
    in.finger = (*t)[0].get<int>();
    const std::string phase = (*t)[1].get<std::string>();
    const auto* p = std::find(std::begin(kPhases), std::end(kPhases), phase);
    if (p == std::end(kPhases)) refuse(file, n, fmt::format("'{}' is not a touch phase", phase));
    in.phase = static_cast<TouchPhase>(p - std::begin(kPhases));
    in.position = {(*t)[2].get<float>(), (*t)[3].get<float>()};
  } else if (const auto k = line.find("key"); k != line.end()) {
    if (!k->is_array() || k->size() != 2 || !(*k)[0].is_string() || !(*k)[1].is_boolean())
      refuse(file, n, "a key is [name, down]");
    const auto key = Input::keyByName((*k)[0].get<std::string>());
    if (!key) refuse(file, n, fmt::format("'{}' is not a key", (*k)[0].get<std::string>()));
    in.kind = QueuedInput::Kind::Key;
    in.key = *key;
    in.down = (*k)[1].get<bool>();
  } else if (const auto a = line.find("axis"); a != line.end()) {
    if (!a->is_array() || a->size() != 2 || !(*a)[0].is_string() || !(*a)[1].is_number())
      refuse(file, n, "an axis is [name, value]");
    in.kind = QueuedInput::Kind::Axis;
    in.axis = (*a)[0].get<std::string>();
    in.value = (*a)[1].get<float>();
  } else if (const auto v = line.find("tilt"); v != line.end()) {
    if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() || !(*v)[2].is_number())
      refuse(file, n, "a tilt is [x, y, z]");
    in.kind = QueuedInput::Kind::Tilt;
    in.tilt = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  } else {
    refuse(file, n, "a line holds one of touch, key, axis, tilt or end");
  }
  return in;
}

std::vector<StoreEntry> entriesOf(const json& store, const std::filesystem::path& file, int n) {
  if (!store.is_array()) refuse(file, n, "'store' is a list of stored values");
  std::vector<StoreEntry> out;
  for (const json& e : store) {
    if (!e.is_object() || !e.contains("key") || !e["key"].is_string()) refuse(file, n, "a stored value has a 'key'");
    const std::string key = e["key"].get<std::string>();
    if (e.contains("int") && e["int"].is_number_integer()) out.push_back({key, e["int"].get<int>()});
    else if (e.contains("float") && e["float"].is_number()) out.push_back({key, e["float"].get<float>()});
    else if (e.contains("text") && e["text"].is_string()) out.push_back({key, e["text"].get<std::string>()});
    else refuse(file, n, fmt::format("the stored value '{}' is not an int, a float or a text", key));
  }
  return out;
}

std::string describe(const std::optional<StoreValue>& v) {
  return v ? toText(*v) : std::string("absent");
}

std::map<std::string, StoreValue> byKey(std::vector<StoreEntry> entries) {
  std::map<std::string, StoreValue> out;
  for (StoreEntry& e : entries) out.emplace(std::move(e.key), std::move(e.value));
  return out;
}

std::optional<std::string> storeDifference(const std::vector<StoreEntry>& recorded, const SettingsStore& store) {
  const auto was = byKey(recorded), now = byKey(store.entries());
  const auto at = [](const auto& values, const std::string& key) -> std::optional<StoreValue> {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<StoreValue>(it->second);
  };
  for (const auto* values : {&was, &now})
    for (const auto& [key, value] : *values)
      if (at(was, key) != at(now, key))
        return fmt::format("stored '{}' was {} when recorded, {} when replayed", key, describe(at(was, key)),
                           describe(at(now, key)));
  return std::nullopt;
}

}  // namespace

InputRecorder::InputRecorder(Host& host, std::uint64_t seed, const std::filesystem::path& file, const std::string& scene)
    : host_(host), out_(file) {
  if (!out_) throw HostError(fmt::format("cannot write the recording {}", file.string()));
  Engine& engine = host.engine();
  out_ << json{{"recording", 1},
               {"seed", seed},
               {"dt", host.dt()},
               {"scene", scene},
               {"store", storeJson(engine.store())}}
              .dump()
       << '\n';
  engine.system<Input>().watchQueued([this](const QueuedInput& in) {
    out_ << inputJson(in, host_.engine().time().frameCount()).dump() << '\n';
  });
}

InputRecorder::~InputRecorder() { finish(); }

void InputRecorder::finish() {
  if (finished_) return;
  finished_ = true;
  Engine& engine = host_.engine();
  engine.system<Input>().watchQueued({});
  out_ << json{{"frame", engine.time().frameCount()}, {"end", true}, {"store", storeJson(engine.store())}}.dump()
       << '\n';
  out_.flush();
}

ReplayResult replayRecording(HostOptions options, const std::filesystem::path& recording,
                             const std::filesystem::path& expectedEvents) {
  std::ifstream in(recording);
  if (!in) throw HostError(fmt::format("cannot read the recording {}", recording.string()));
  std::vector<json> lines;
  for (std::string text; std::getline(in, text);) {
    json line = json::parse(text, nullptr, false);
    if (!line.is_object()) refuse(recording, static_cast<int>(lines.size()) + 1, "not a JSON object");
    lines.push_back(std::move(line));
  }
  if (lines.empty() || !lines[0].contains("recording")) refuse(recording, 1, "a recording starts with its 'recording' line");
  const json& head = lines[0];
  if (!head.contains("seed") || !head["seed"].is_number_unsigned() || !head.contains("dt") || !head["dt"].is_number() ||
      !head.contains("scene") || !head["scene"].is_string())
    refuse(recording, 1, "the first line gives 'seed', 'dt' and 'scene'");
  options.seed = head["seed"].get<std::uint64_t>();
  options.dt = head["dt"].get<float>();
  options.store = ":memory:";
  options.events.clear();

  Host host(options);
  Engine& engine = host.engine();
  for (const StoreEntry& e : entriesOf(head.value("store", json::array()), recording, 1)) setValue(engine.store(), e.key, e.value);
  std::vector<std::string> events;
  engine.events().addSink([&](const Event& e) { events.push_back(Events::toJsonLine(e)); });
  host.boot(head["scene"].get<std::string>());

  ReplayResult result;
  bool ended = false;
  for (std::size_t i = 1; i < lines.size() && !ended; ++i) {
    const int n = static_cast<int>(i) + 1;
    const json& line = lines[i];
    if (!line.contains("frame") || !line["frame"].is_number_integer()) refuse(recording, n, "a line gives its 'frame'");
    const std::int64_t frame = line["frame"].get<std::int64_t>();
    if (frame < engine.time().frameCount()) refuse(recording, n, "frames go forward");
    if (frame - engine.time().frameCount() > host.maxFrames()) refuse(recording, n, "more than a day between lines");
    host.frames(frame - engine.time().frameCount());
    if (line.value("end", false)) {
      ended = true;
      if (const auto diff = storeDifference(entriesOf(line.value("store", json::array()), recording, n), engine.store())) {
        result.same = false;
        result.difference = fmt::format("{}:{}: {}", recording.string(), n, *diff);
      }
    } else {
      engine.system<Input>().queue(inputOf(line, recording, n));
    }
  }
  if (!ended) refuse(recording, static_cast<int>(lines.size()), "the recording has no 'end' line");
  result.frames = engine.time().frameCount();

  if (!expectedEvents.empty() && result.same) {
    std::ifstream log(expectedEvents);
    if (!log) throw HostError(fmt::format("cannot read the events {}", expectedEvents.string()));
    std::size_t n = 0;
    for (std::string expected; std::getline(log, expected); ++n) {
      const std::string got = n < events.size() ? events[n] : std::string("(no more events)");
      if (got != expected) {
        result.same = false;
        result.difference = fmt::format("{}:{}: recorded {}, replayed {}", expectedEvents.string(), n + 1, expected, got);
        return result;
      }
    }
    if (n < events.size()) {
      result.same = false;
      result.difference = fmt::format("{}: {} events recorded, the replay has more: {}", expectedEvents.string(), n, events[n]);
    }
  }
  return result;
}

}  // namespace hover
