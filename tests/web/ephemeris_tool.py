"""The independent ephemeris of the tests: the astronomy-engine package (a test-only dependency, pinned by
package-lock.json beside this file), installed with npm ci into a folder of the build, with the scripts that ask it."""

import shutil
import subprocess
from pathlib import Path

HERE = Path(__file__).resolve().parent


def ephemeris_tool(folder, *scripts):
    """`folder` holding astronomy-engine (installed by npm ci from the lock file when missing) and `scripts`."""
    folder.mkdir(parents=True, exist_ok=True)
    if not (folder / "node_modules" / "astronomy-engine").is_dir():
        for name in ["package.json", "package-lock.json"]:
            shutil.copy(HERE / name, folder / name)
        result = subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--loglevel=error"], cwd=folder,
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"npm ci for the ephemeris failed: {result.stderr}")
    for script in scripts:
        shutil.copy(script, folder / Path(script).name)
    return folder
