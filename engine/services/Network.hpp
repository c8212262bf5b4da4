#pragma once
// Network reachability as the game asks for it. Nothing probes the real
// network: config, the command line or scripts say online or offline, and the
// web client fails at once while offline.

namespace hover {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class Network {
 public:
  explicit Network(Reachability reachability = Reachability::NotReachable) : reachability_(reachability) {}

  Reachability reachability() const { return reachability_; }
  bool reachable() const { return reachability_ != Reachability::NotReachable; }

  void setReachability(Reachability reachability) { reachability_ = reachability; }
  // Online means the local network.
  void setOnline(bool online) { reachability_ = online ? Reachability::ViaLocalNetwork : Reachability::NotReachable; }

 private:
  Reachability reachability_;
};

}  // namespace hover
