# Developer entry points; the work is done by the scripts in scripts/.
BUILD_DIR ?= build
export BUILD_DIR

.PHONY: all run run-secretary build setup test package clean

all: build

run:
	scripts/run.sh Zelvara

run-secretary:
	scripts/run.sh Orvel_Sec

setup:
	scripts/setup.sh

build: setup
	scripts/build.sh

test:
	scripts/test.sh

package:
	scripts/package.sh

clean:
	rm -rf -- "$(BUILD_DIR)"
