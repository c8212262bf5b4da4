// build.json of an asset folder: the input is the file, read as the scene
// manager and `hover check` read it, its layers then defined in a world.
#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/scene/BuildList.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hover;
  const auto assets = fuzz::freshScratch();
  fuzz::writeFile(assets / "build.json", fuzz::bytes(data, size));
  const BuildList list = BuildList::read(assets);
  for (const std::string& scene : list.scenes) list.indexOf(scene);
  Engine engine(EngineOptions{.types = &fuzz::types()});
  list.defineLayers(engine.world());
  return 0;
}
