# The two entry points: `make run` builds and starts Tessarix, `make test` builds and runs every
# test (under AddressSanitizer and UndefinedBehaviorSanitizer). `make bench` builds and runs the
# benchmarks. JOBS limits the build's parallel jobs (JOBS=4 make run).
JOBS ?= $(shell nproc)
RUN_DIR := build/run
TEST_DIR := build/test
# What `make run` builds: the program and what lies beside it (the data target depends on the
# libraries, the help and the default documents). Tests and benchmarks are built only by their
# own entry points.
PROGRAM_TARGETS := tessarix tessarix_data

.PHONY: run test deps build bench clean program-targets

deps:
	@scripts/install-deps

$(RUN_DIR)/build.ninja: | deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTSX_SANITIZE=ON -DTSX_BENCH=OFF

build: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS) --target $(PROGRAM_TARGETS)

run: build
	$(RUN_DIR)/bin/tessarix $(ARGS)

test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(RUN_DIR) -j $(JOBS) --target tessarix_benches
	@for b in $(RUN_DIR)/bin/bench_*; do $$b; done

# The check that the program's build leaves the tests and benchmarks out reads the list here.
program-targets:
	@echo $(PROGRAM_TARGETS)

clean:
	rm -rf build
