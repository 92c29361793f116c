# Kestrova: `make run` builds and starts the game, `make test` builds and runs every test,
# `make bench` builds and runs the benchmark, `make soak` runs the input soak for 30 minutes.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build test run bench soak clean

all: build

deps:
	@bash tools/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && KESTROVA_AUDIO=null KESTROVA_BUILD_DIR=$(CURDIR)/$(BUILD) \
		$(CURDIR)/tools/winenv ctest --output-on-failure -j $(JOBS)

# Its own Wine prefix and always its own Xvfb display, never the desktop's.
# BENCH_ARGS go to bench.py, e.g. BENCH_ARGS="--only start --runs 5".
bench: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target bench_programs
	env -u DISPLAY KESTROVA_AUDIO=null KESTROVA_BUILD_DIR=$(CURDIR)/$(BUILD) \
		KESTROVA_WINEPREFIX=$(CURDIR)/$(BUILD)/bench/wineprefix \
		$(CURDIR)/tools/winenv python3 $(CURDIR)/tools/bench/bench.py $(CURDIR)/$(BUILD) $(BENCH_ARGS)

# The soak of `make test`, longer; SOAK_SEED replays a run.
SOAK_SECONDS ?= 1800
soak: build
	cd $(BUILD)/bin && KESTROVA_AUDIO=null KESTROVA_BUILD_DIR=$(CURDIR)/$(BUILD) \
		KESTROVA_SOAK_SECONDS=$(SOAK_SECONDS) $(if $(SOAK_SEED),KESTROVA_SOAK_SEED=$(SOAK_SEED)) \
		$(CURDIR)/tools/winenv wine ./tests_soak.exe

run: build
	@bash tools/run-game.sh $(BUILD)

clean:
	rm -rf $(BUILD)
