# make run   builds the game and starts it in play/ (make clean keeps it)
# make test  builds and runs every test in parallel
# make test-fast  builds and runs the unit tests alone (a few seconds)
# make deb   builds the Debian package build/chargen_VERSION_ARCH.deb
#
# Each target builds with one of the presets of CMakePresets.json, in the
# preset's own folder: build/ for default, build-NAME/ for the others. With
# CI=true the ci presets build instead, with warnings as errors.
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
ifeq ($(CI),true)
PRESET          ?= ci
SANITIZE_PRESET ?= ci-sanitize
CLANG_PRESET    ?= ci-clang
else
PRESET          ?= default
SANITIZE_PRESET ?= sanitize
CLANG_PRESET    ?= clang
endif
BUILD = $(if $(filter default,$(PRESET)),build,build-$(PRESET))

.PHONY: all game run test test-fast test-sanitize test-clang tidy fuzz deb deps install clean

all: $(BUILD)/CMakeCache.txt
	cmake --build --preset $(PRESET)

# The game and the export program it runs for a PDF, built side by side.
game: $(BUILD)/CMakeCache.txt
	cmake --build --preset $(PRESET) --target chargen chargen-export

deps:
	@sh scripts/ensure-deps.sh

# A folder is configured once from its preset; after that the build itself
# configures again when a CMakeLists.txt changes, and this rule when the
# presets do.
$(BUILD)/CMakeCache.txt: CMakePresets.json | deps
	cmake --preset $(PRESET) --log-level=NOTICE

# The characters saved while playing stay in play/, out of the build folders.
run: game
	@mkdir -p play
	$(BUILD)/chargen --directory play

test: all
	@sh scripts/run-tests.sh $(BUILD) $(JOBS)

# The unit and dialogue tests (the program in-process), without the
# end-to-end scripts, the checks of the tree or the fuzz targets' replays.
test-fast: $(BUILD)/CMakeCache.txt
	cmake --build --preset $(PRESET) --target chargen_tests
	@sh scripts/run-tests.sh $(BUILD) $(JOBS) -L unit

test-sanitize:
	$(MAKE) test PRESET=$(SANITIZE_PRESET)

# The game alone built with clang++: a seed must roll the same dice as
# with g++ and make the same party (the seed test compares both with the
# same expected replay).
test-clang:
	@sh scripts/ensure-deps.sh clang
	$(MAKE) game PRESET=$(CLANG_PRESET)
	bash tests/e2e/seed_test.sh build-$(CLANG_PRESET)/chargen

# Needs only the compile commands of a configured folder.
tidy: $(BUILD)/CMakeCache.txt
	@sh scripts/check-tidy.sh $(BUILD) $(JOBS)

fuzz:
	@sh scripts/fuzz.sh $(FUZZ_SECONDS)

# Honours PREFIX (default /usr/local) and DESTDIR, as users expect.
install: game
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The package holds what `make install` installs, under /usr.
deb: all
	cd $(BUILD) && cpack
	@ls $(BUILD)/chargen_*.deb

clean:
	rm -rf build build-*/
