#pragma once
// Types a briefing text onto its object's text widget one character at a time.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class TypeWriterEffect : public Component {
 public:
  std::string fullText;
  float delay = 0.1f;  // times the smoothed frame time, between two characters
  std::string currentText;

  void start() override;
  Routine ShowText();

  static void describe(Type<TypeWriterEffect>& t);
};

}  // namespace hover::game
