#pragma once
// Full-screen movie playback. Offline: nothing is shown; play() records a
// `movie` event and the movie "plays" for a set duration of unscaled time,
// advanced by update(dt), or until skip(). Callers wait on isPlaying().

#include <string>
#include <string_view>

namespace hover {

class Events;

enum class MovieScaling { Fit, Fill };

struct MovieOptions {
  std::string background = "black";
  bool showControls = false;
  MovieScaling scaling = MovieScaling::Fill;
};

class Movie {
 public:
  explicit Movie(Events& events) : events_(events) {}

  // Starts `name` (a file such as "Title.mp4"), replacing one that plays. An
  // empty name plays nothing and is recorded as an `error` event.
  void play(std::string_view name, const MovieOptions& options = {});
  bool isPlaying() const { return left_ > 0; }
  const std::string& current() const { return current_; }
  void skip() { left_ = 0; }
  void update(double dt);

  // Length of every movie from now on, in seconds; 0 or less ends at once.
  void setDuration(double seconds) { duration_ = seconds; }
  double duration() const { return duration_; }

 private:
  Events& events_;
  std::string current_;
  double duration_ = 3.0;
  double left_ = 0;
};

}  // namespace hover
