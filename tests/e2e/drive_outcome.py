"""What the end-to-end drivers share: a failed expectation and the exit code
it gives."""

import sys


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def outcome(action):
    """Runs action(); 0 when it passes, 1 with a FAIL line when it fails."""
    try:
        action()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0
