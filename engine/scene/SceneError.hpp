#pragma once
// Everything wrong with a scene or template file, one message a problem, each
// naming the file and the JSON pointer of the place.

#include <stdexcept>
#include <string>
#include <vector>

namespace hover {

class SceneError : public std::runtime_error {
 public:
  explicit SceneError(std::vector<std::string> messages);
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

}  // namespace hover
