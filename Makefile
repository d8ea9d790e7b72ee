# make run   builds chargen and starts it in $(BUILD)/play (saved characters go there)
# make test  builds and runs every test in parallel (then the sanitizer build in CI)
# make deb   builds the Debian package $(BUILD)/chargen_VERSION_ARCH.deb
BUILD    ?= build
CMAKE_FLAGS ?=
PREFIX   ?= /usr/local
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
ifeq ($(CI),true)
CMAKE_FLAGS += -DCHARGEN_WERROR=ON
endif

.PHONY: all run test test-sanitize test-clang deb deps configure clean install bench fuzz

all: configure
	cmake --build $(BUILD)

deps:
	@sh scripts/ensure-deps.sh

# The flags of the last configuration are kept beside the cache: other
# flags (or CI's) configure afresh, as a cache would keep an option that
# is no longer asked for.
configure: deps
	@flags='$(strip $(CMAKE_FLAGS))'; \
	if [ ! -f $(BUILD)/CMakeCache.txt ] || [ "$$(cat $(BUILD)/.make-flags 2>/dev/null)" != "$$flags" ]; then \
	  rm -f $(BUILD)/CMakeCache.txt $(BUILD)/.make-flags; \
	  cmake -S . -B $(BUILD) -G Ninja --log-level=NOTICE $(CMAKE_FLAGS) && printf '%s\n' "$$flags" >$(BUILD)/.make-flags; \
	fi

run: all
	@mkdir -p $(BUILD)/play
	$(BUILD)/chargen --directory $(BUILD)/play

test: all
	@sh scripts/run-tests.sh $(BUILD) $(JOBS)

test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="$(CMAKE_FLAGS) -DCHARGEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

# The game alone built with clang++: a seed must roll the same dice as
# with g++ (the seed test compares both with the same expected replay).
test-clang:
	$(MAKE) configure BUILD=build-clang CMAKE_FLAGS="$(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++"
	cmake --build build-clang --target chargen
	bash tests/e2e/seed_test.sh build-clang/chargen

# Honours PREFIX (default /usr/local) and DESTDIR, as users expect.
install: all
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The package holds what `make install` installs, under /usr.
deb: all
	cd $(BUILD) && cpack
	@ls $(BUILD)/chargen_*.deb

clean:
	rm -rf build build-sanitize build-clang
