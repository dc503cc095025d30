"""Waits by the clock, never by a count of tries: how long a try takes varies
with the machine's load."""
import time


def poll_for(seconds, probe, done=lambda value: value is not None, every=0.1):
    """Calls probe every `every` s until done(its value), or until `seconds`
    have passed; gives the last value either way."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if done(value) or time.monotonic() >= deadline:
            return value
        time.sleep(every)
