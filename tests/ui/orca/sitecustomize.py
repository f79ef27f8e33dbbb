# Loaded by the Python that runs Orca in the Orca test: Orca's debug log is
# written line by line instead of in blocks, so the test reads each utterance
# as soon as Orca has it, and nothing is lost when Orca is stopped.
import builtins
import os

_open = builtins.open
_log = os.environ.get("DOVIK_ORCA_LOG")


def _open_log_by_lines(file, mode="r", buffering=-1, *args, **kwargs):
    if _log and file == _log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_log_by_lines
