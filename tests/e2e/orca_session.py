"""Orca for one end-to-end session: Debian's orca with two of its start-up
steps left out. Orca names its process "orca" and refuses to start while any
process of that name runs for the user (with --replace it kills them), so
sessions side by side, or a user's own screen reader, would stop each other.
Each session has buses of its own, so its Orca needs no such guard.
Arguments are Orca's own."""

import runpy
import sys

orca = runpy.run_path("/usr/bin/orca", run_name="orca_session")
main = orca["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: False
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(main())
