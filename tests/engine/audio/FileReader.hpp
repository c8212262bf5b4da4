#pragma once
// A field reader for tests: values read at once against one engine, failures
// thrown as "<pointer>: message" like the scene loader's.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldReader.hpp"

namespace hover::test {

class FileReader : public FieldReader {
 public:
  explicit FileReader(Engine& engine) : engine_(engine) {}
  Engine& engine() override { return engine_; }
  const TypeRegistry& types() override { return engine_.types(); }
  [[noreturn]] void fail(const std::string& message) override {
    std::string at;
    for (const auto& s : path_) at += "/" + s;
    throw std::runtime_error(at + ": " + message);
  }
  void enter(const std::string& segment) override { path_.push_back(segment); }
  void leave() override { path_.pop_back(); }
  void reference(const nlohmann::json&, std::function<std::string(GameObject&)>) override {
    fail("references are not used here");
  }

 private:
  Engine& engine_;
  std::vector<std::string> path_;
};

}  // namespace hover::test
