# Thin wrapper over CMake. `make run` builds the program alone and starts it; `make test`
# builds everything and runs the tests. Each first installs the Debian packages it
# needs when some are missing.
# `make sanitize` builds and runs the tests with clang under ASan and UBSan in
# $(BUILD)-san, `make fuzz` runs its fuzz targets for FUZZ_SECONDS each.
BUILD ?= build
JOBS ?= $(shell nproc)
# What building and running the program needs.
RUN_PACKAGES = cmake make g++ ccache qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev \
               fonts-dejavu-core fonts-liberation
# What the tests, the benchmarks, the sanitizer build and the fuzzers add.
TEST_PACKAGES = libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang libclang-rt-14-dev
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)
SAN_BUILD ?= $(BUILD)-san
FUZZ_SECONDS ?= 60
# The repaints that `make bench` runs again at pixel ratios 1.5 and 2.
BENCH_DENSO = BM_(Desplazar|PasoZoom)_
# Seconds before CTest stops a test that hangs (each test also carries this limit itself).
TEST_TIMEOUT ?= 300
# Leaks are checked (LeakSanitizer is on by default); any finding fails the run.
SAN_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
          LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
          UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run-deps deps configure build run test clang bench clean sanitize-build sanitize fuzz

# install(packages): installs those of the packages that are missing.
define install
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

run-deps:
	$(call install,$(RUN_PACKAGES))

deps:
	$(call install,$(RUN_PACKAGES) $(TEST_PACKAGES))

# The program alone: no tests or benchmarks are configured or built.
run: run-deps
	cmake -S . -B $(BUILD) -DPLANZOR_TESTS=OFF -DPLANZOR_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target planzor
	./$(BUILD)/src/app/planzor

configure: deps
	cmake -S . -B $(BUILD) -DPLANZOR_TESTS=ON -DPLANZOR_BENCH=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The ordinary suite, then the sanitizer suite and a bounded fuzz run (FUZZ_SECONDS).
test: build
	bash tests/capas.sh
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout $(TEST_TIMEOUT) -j $(JOBS)
	$(MAKE) sanitize fuzz

# The same suite built with clang in $(BUILD)-clang: the code is standard C++17 for both compilers.
clang: deps
	cmake -S . -B $(BUILD)-clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(BUILD)-clang -j $(JOBS)
	cd $(BUILD)-clang && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout $(TEST_TIMEOUT) -j $(JOBS)

sanitize-build: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DPLANZOR_SANITIZE=ON \
	  -DPLANZOR_FUZZ=ON -DPLANZOR_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)

sanitize: sanitize-build
	cd $(SAN_BUILD) && $(SAN_ENV) ctest --output-on-failure --timeout $(TEST_TIMEOUT) -j $(JOBS)

fuzz: sanitize-build
	$(SAN_ENV) bash tests/fuzz/ejecutar.sh $(SAN_BUILD) $(FUZZ_SECONDS)

bench: build
	# The programs only: Qt's generated sources sit beside them in bench_*_autogen.
	for b in $(BUILD)/bench/bench_*; do [ -f $$b ] && [ -x $$b ] || continue; $$b || exit 1; done
	QT_QPA_PLATFORM=xcb bash tests/support/con_xvfb.sh 1920x1080x24 $(BUILD)/bench/bench_repintado
	# Scroll and zoom on screens of 1.5 and 2 device pixels to a pixel, offscreen and in X.
	for s in 1.5 2; do \
	  QT_SCALE_FACTOR=$$s $(BUILD)/bench/bench_repintado --benchmark_filter='$(BENCH_DENSO)' || exit 1; \
	  QT_SCALE_FACTOR=$$s QT_QPA_PLATFORM=xcb bash tests/support/con_xvfb.sh 1920x1080x24 \
	    $(BUILD)/bench/bench_repintado --benchmark_filter='$(BENCH_DENSO)' || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(BUILD)-clang $(SAN_BUILD)
