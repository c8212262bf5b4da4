# The commands of the README: `make play`, `make test` and `make fuzz`.
PRESET ?= dev
PLAY_PRESET ?= release
JOBS ?= $(shell nproc)
PACKAGES := cmake ninja-build g++ pkg-config libglm-dev libsqlite3-dev nlohmann-json3-dev \
            libpugixml-dev libcurl4-openssl-dev libcli11-dev libfmt-dev libgtest-dev \
            libgmock-dev libbenchmark-dev libbullet-dev libmimalloc-dev \
            libsdl2-dev libepoxy-dev libstb-dev fonts-dejavu-core xvfb xauth libgl1-mesa-dri
FUZZ_PACKAGES := clang-16 libclang-rt-16-dev
NEEDED ?= $(PACKAGES)

.PHONY: play test build deps bench fuzz clean

deps:
	@missing=$$(for p in $(NEEDED); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:" $$missing; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	  else \
	    echo "missing packages; run as root:"; echo "  apt-get install -y $$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

play: deps
	cmake --preset $(PLAY_PRESET) >/dev/null
	cmake --build --preset $(PLAY_PRESET) -j $(JOBS) --target hover
	./build/$(PLAY_PRESET)/apps/hover/hover play --assets assets

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target hover_bench
	@# The render benchmarks need a display: without one, a virtual one with Mesa's software renderer.
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && command -v xvfb-run >/dev/null; then \
	  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" ./build/release/bench/hover_bench; \
	else \
	  ./build/release/bench/hover_bench; \
	fi

# The libFuzzer programs build/fuzz/fuzz/fuzz_<target> (README: Fuzzing).
fuzz:
	@$(MAKE) --no-print-directory deps NEEDED="$(PACKAGES) $(FUZZ_PACKAGES)"
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
