# The bash completion of vr520x-cli, word by word: what it offers at each
# place of a command line. bash-completion's helpers are stood in for, so
# that this runs where bash-completion is not installed.
# Run: bash check_completion.bash <completion file>
_init_completion() {
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
}
_filedir() { COMPREPLY=("files:${1:-any}"); }
complete() { :; }
# shellcheck source=/dev/null
source "$1" || exit 1

failed=0
expect() {
    local want=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _vr520x_cli
    local got="${COMPREPLY[*]}"
    if [[ $got != "$want" ]]; then
        echo "completing '$*': got '$got', want '$want'"
        failed=1
    fi
}

expect "ports read diff deploy update upload provision label history export" vr520x-cli ""
expect "update upload" vr520x-cli up
expect "ports read diff deploy update upload provision label history export" vr520x-cli --port /dev/ttyACM0 --json ""
expect "ports read diff deploy update upload provision label history export" vr520x-cli --demo-fault C6 : 2 : drop ""
expect "en fr es pt" vr520x-cli deploy fleet.json --language ""
expect "files:json" vr520x-cli deploy ""
expect "" vr520x-cli deploy fleet.json ""
expect "files:bin" vr520x-cli update ""
expect "assurance radio battery" vr520x-cli upload ""
expect "battery" vr520x-cli --demo upload b
expect "files:@(wav|mp3|m4a)" vr520x-cli upload assurance ""
expect "files:@(wav|mp3|m4a)" vr520x-cli upload --language fr radio ""
expect "files:json" vr520x-cli read --out ""
expect "files:json" vr520x-cli provision ""
expect "--port --json --demo --demo-fault --help --version --out" vr520x-cli read --
expect "--port --json --demo --demo-fault --help --version --count --lanes --record --dry-run" vr520x-cli provision profile.json --
expect "files:db" vr520x-cli provision profile.json --record ""
expect "files:json" vr520x-cli provision --record shared.db ""
expect "--port --json --demo --demo-fault --help --version --language --dry-run" vr520x-cli deploy fleet.json --
expect "--dry-run" vr520x-cli deploy fleet.json --dr
expect "" vr520x-cli provision profile.json --lanes ""
expect "" vr520x-cli --demo-fault ""
expect "files:json" vr520x-cli provision --lanes 2 ""
expect "files:json" vr520x-cli diff ""
expect "files:json" vr520x-cli diff fleet.json ""
expect "" vr520x-cli diff fleet.json lobby.json ""
expect "en fr es pt" vr520x-cli diff fleet.json --language ""
expect "--language" vr520x-cli upload --l
expect "files:pdf" vr520x-cli label SN1 --out ""
expect "files:db" vr520x-cli label --record ""
expect "--port --json --demo --demo-fault --help --version --record --printer --out --size" vr520x-cli label SN1 --
expect "files:csv" vr520x-cli export --out ""
expect "files:db" vr520x-cli history SN1 --record ""
expect "" vr520x-cli export --since ""
expect "" vr520x-cli history ""
expect "--port --json --demo --demo-fault --help --version --record --since --out" vr520x-cli export --
exit $failed
