#pragma once
// What a field codec may ask of whoever is reading values into components: the
// scene loader (references resolve once every object of the file exists) or a
// script's `set` (references resolve at once).

#include <nlohmann/json_fwd.hpp>

#include <cstdlib>
#include <functional>
#include <string>

namespace hover {

class Engine;
class GameObject;
class TypeRegistry;

class FieldReader {
 public:
  virtual ~FieldReader() = default;
  virtual Engine& engine() = 0;
  virtual const TypeRegistry& types() = 0;
  // Reports bad input at the current place (file and JSON pointer); throws.
  [[noreturn]] virtual void fail(const std::string& message) = 0;
  // Refuses the value because another file it needs is broken: `fault` says what is
  // wrong there ("assets/audio.json: /clips/x: ..."). Readers that gather problems
  // report such a fault once, with the places it stopped; this one says it here.
  [[noreturn]] virtual void failBecause(const std::string& file, const std::string& fault) {
    (void)file;
    fail(fault);
    std::abort();  // not reached: fail() throws
  }
  // Enters / leaves a part of the value, so failures name the exact place.
  virtual void enter(const std::string& segment) = 0;
  virtual void leave() = 0;
  // Resolves a reference value ({"ref": "A/B/C"}); `assign` gets the object and
  // returns an error text, or an empty one when it took the object.
  virtual void reference(const nlohmann::json& value, std::function<std::string(GameObject&)> assign) = 0;
};

// Keeps a path segment entered for the scope.
class FieldScope {
 public:
  FieldScope(FieldReader& r, const std::string& segment) : r_(r) { r_.enter(segment); }
  ~FieldScope() { r_.leave(); }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  FieldReader& r_;
};

}  // namespace hover
