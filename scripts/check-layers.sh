#!/usr/bin/env bash
# Checks that the includes of src/ point downward only:
#   platform            includes platform
#   components          includes platform, components
#   services            includes platform, components, services
#   charges             includes platform, components, services, charges
#                       (the charge engine and the charge entry window: the
#                       receivable update is that window over its own patient,
#                       the assessments price, number, print and read oxygen
#                       as charge posting does)
#   shell               includes the layers above and shell
#   the window folders  (workspace, ordering, submission, ...) include the
#                       layers below them and their own folder; they reach
#                       the open patient workspace through services::Workspace
#                       and each other through workspace::hooks() /
#                       shell::hooks(), so an include of another window folder
#                       fails unless it is listed in ALLOWED below (the files
#                       that wire the hooks to the code behind them).
#   src/main.cpp        anything
# Prints every wrong include and exits 1 when there is one.
#   scripts/check-layers.sh [source folder, default src]
set -euo pipefail
cd "$(dirname "$0")/.."
SRC="${1:-src}"

# Includes allowed across the rule, as "including file or folder -> included
# file or folder" (a folder ends in /).
ALLOWED=(
    # Where the workspace hooks are wired to the code behind them.
    "workspace/WorkspaceHooks.cpp -> ordering/"
    "workspace/WorkspaceHooks.cpp -> submission/"
    "workspace/WorkspaceHooks.cpp -> results/"
    "workspace/WorkspaceHooks.cpp -> requests/"
    "workspace/WorkspaceHooks.cpp -> clinical/"
    "workspace/WorkspaceHooks.cpp -> assessments/"
    "workspace/WorkspaceHooks.cpp -> discharge/"
    "workspace/WorkspaceHooks.cpp -> care/"
    # Where the shell hooks are wired to the windows the main window opens.
    "shell/ShellHooks.cpp -> results/"
    "shell/ShellHooks.cpp -> receivables/"
    "shell/ShellHooks.cpp -> returns/"
    "shell/ShellHooks.cpp -> care/"
    "shell/ShellHooks.cpp -> discharge/"
    # Where the shell hooks are wired to the patient list: the main window
    # opens it, the toolbar, the patient information and the discharge order
    # read its choice, a room transfer reads it again.
    "shell/ShellHooks.cpp -> workspace/frmSearch.h"
)

# The layer folders below the window folders, lowest first.
LAYERS="platform components services charges shell"

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$SRC" --include='*.h' --include='*.cpp' \
    | sort \
    | awk -v src="$SRC" -v layers="$LAYERS" -v allowedRules="$(printf '%s\n' "${ALLOWED[@]}")" '
    function isFolder(name, cmd) { return system("test -d \"" src "/" name "\"") == 0 }
    function matches(path, pattern) {
        return path == pattern || (pattern ~ /\/$/ && index(path, pattern) == 1)
    }
    function allowed(from, to, i) {
        for (i = 1; i <= nRules; ++i)
            if (matches(from, ruleFrom[i]) && matches(to, ruleTo[i]))
                return 1
        return 0
    }
    BEGIN {
        nLayers = split(layers, names, " ")
        for (i = 1; i <= nLayers; ++i)
            rank[names[i]] = i
        n = split(allowedRules, rules, "\n")
        for (i = 1; i <= n; ++i) {
            if (rules[i] == "")
                continue
            split(rules[i], parts, " -> ")
            ++nRules
            ruleFrom[nRules] = parts[1]
            ruleTo[nRules] = parts[2]
        }
    }
    {
        # file:line:#include "dir/name.h"
        colon = index($0, ":")
        file = substr($0, 1, colon - 1)
        rest = substr($0, colon + 1)
        lineNo = substr(rest, 1, index(rest, ":") - 1)
        included = rest
        sub(/^[^"]*"/, "", included)
        sub(/".*$/, "", included)
        rel = substr(file, length(src) + 2)
        if (rel !~ /\// || included !~ /\//)
            next # src/main.cpp and src/pch.h; a header beside the file
        from = rel; sub(/\/.*/, "", from)
        to = included; sub(/\/.*/, "", to)
        if (from == to)
            next
        if (!(to in known))
            known[to] = isFolder(to)
        if (!known[to])
            next # not one of ours
        fromRank = (from in rank) ? rank[from] : nLayers + 1
        toRank = (to in rank) ? rank[to] : nLayers + 1
        if (toRank < fromRank)
            next # downward
        if (allowed(rel, included))
            next
        printf "%s:%s: %s may not include %s\n", file, lineNo, from, included
        failed = 1
    }
    END {
        if (failed) {
            print "Wrong includes: lower layers include nothing above them, window folders reach each other through hooks." > "/dev/stderr"
            exit 1
        }
        print "Layers hold."
    }'
