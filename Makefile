# make run   builds and starts chargen
# make test  builds and runs every test (then the sanitizer build in CI)
BUILD    ?= build
CMAKE_FLAGS ?=
PREFIX   ?= /usr/local
ifeq ($(CI),true)
CMAKE_FLAGS += -DCHARGEN_WERROR=ON
endif

.PHONY: all run test test-sanitize deps configure clean install bench fuzz

all: configure
	cmake --build $(BUILD)

deps:
	@sh scripts/ensure-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
	  cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); \
	fi

run: all
	./$(BUILD)/chargen

test: all
	cd $(BUILD) && ctest --output-on-failure -j2

test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="$(CMAKE_FLAGS) -DCHARGEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

# Honours PREFIX (default /usr/local) and DESTDIR, as users expect.
install: all
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf build build-sanitize
