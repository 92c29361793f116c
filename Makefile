# Kestrova: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build test run clean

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

run: build
	@bash tools/run-game.sh $(BUILD)

clean:
	rm -rf $(BUILD)
