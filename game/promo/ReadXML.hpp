#pragma once
// The promotion feed's values that outlive its scene: the links and texts other
// screens read (each empty until the feed gives it). Script globals
// "ReadXML.<name>", back to empty by reset().

#include <string>

namespace hover {
class TypeRegistry;
}

namespace hover::game {

class ReadXML {
 public:
  static inline std::string crossPromoLink;
  static inline std::string rateme_text;
  static inline std::string rateme_id;
  static inline std::string downloadNow_gotolink;

  static void reset();
  static void registerGlobals(TypeRegistry& types);
};

}  // namespace hover::game
