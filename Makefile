# Thin wrapper over CMake. `make run` starts the program, `make test` runs the tests;
# both first install the Debian packages they need when some are missing.
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = cmake make g++ ccache qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev \
           libbenchmark-dev fonts-dejavu-core fonts-liberation xvfb xauth
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test clang bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/app/planzor

test: build
	bash tests/capas.sh
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same suite built with clang in $(BUILD)-clang: the code is standard C++17 for both compilers.
clang: deps
	@dpkg -s clang >/dev/null 2>&1 || ($(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends clang)
	cmake -S . -B $(BUILD)-clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD)-clang -j $(JOBS)
	cd $(BUILD)-clang && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(BUILD)-clang
