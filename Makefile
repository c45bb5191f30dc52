# The commands of the README. Each installs what is missing, configures and builds first.
BUILD_DIR ?= build
FUZZ_DIR ?= build-fuzz
# One compile job per core, but no more than one per 2 GB of memory: the record-heavy files
# take up to 2 GB each to compile.
JOBS ?= $(shell c=$$(nproc); m=$$(awk '/MemTotal/ {print int($$2 / 2097152)}' /proc/meminfo); [ $$m -lt 1 ] && m=1; [ $$m -lt $$c ] && c=$$m; echo $$c)
FUZZ_SECONDS ?= 60
# ON in CI (.ci/run): any warning fails the build there.
GT_WERROR ?= OFF

.PHONY: all deps configure build run test bench fuzz format-check clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGT_WERROR=$(GT_WERROR) \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/gatetracer

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

# Every tracked C++ source must follow .clang-format (clang-format -i FILE mends one).
format-check: deps
	@bash scripts/check-format.sh

bench: build
	@cmake --build $(BUILD_DIR) --target bench_all

# libFuzzer targets, built with clang 16 with the address and undefined-behaviour sanitizers.
fuzz: deps
	@CXX=clang++-16 cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGT_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@bash scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
