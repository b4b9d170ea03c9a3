# bash completion for vr520x-cli
#
# Works with the bash-completion package and without it: where its helpers
# are missing, the words come from bash's own compgen.

# Files whose names end in one of the extensions $1 ("json", "wav|mp3|m4a"),
# and folders.
_vr520x_cli_files()
{
    if declare -F _filedir >/dev/null; then
        if [[ $1 == *"|"* ]]; then
            _filedir "@($1)"
        else
            _filedir "$1"
        fi
        return
    fi
    local IFS=$'\n' extension
    COMPREPLY=($(compgen -d -- "$cur"))
    for extension in ${1//|/$'\n'}; do
        COMPREPLY+=($(compgen -f -X "!*.$extension" -- "$cur"))
    done
    compopt -o filenames 2>/dev/null
}

_vr520x_cli()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=
        ((cword > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    fi

    local commands="ports read diff deploy update upload provision label history export"
    local kinds="assurance radio battery"
    local languages="en fr es pt"

    # The command and how many of its arguments are there already.
    local i command="" args=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --port | --language | --out | --count | --lanes | --demo-fault | --record | --since | --printer | --size)
                ((i++))
                # A value with colons (a fault) comes as several words.
                while [[ ${words[i + 1]} == : ]]; do
                    ((i += 2))
                done
                ;;
            -*) ;;
            *)
                if [[ -z $command ]]; then
                    command=${words[i]}
                else
                    ((args++))
                fi
                ;;
        esac
    done

    case $prev in
        --port)
            local ports
            ports=$(compgen -G '/dev/ttyACM*'; compgen -G '/dev/ttyUSB*')
            COMPREPLY=($(compgen -W "$ports" -- "$cur"))
            return
            ;;
        --language)
            COMPREPLY=($(compgen -W "$languages" -- "$cur"))
            return
            ;;
        --out)
            if [[ $command == label ]]; then
                _vr520x_cli_files pdf
            elif [[ $command == export ]]; then
                _vr520x_cli_files csv
            else
                _vr520x_cli_files json
            fi
            return
            ;;
        --record)
            _vr520x_cli_files db
            return
            ;;
        --printer)
            local printers
            printers=$(lpstat -e 2>/dev/null)
            COMPREPLY=($(compgen -W "$printers" -- "$cur"))
            return
            ;;
        --count | --lanes | --demo-fault | --since | --size)
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        local options="--port --json --demo --demo-fault --help --version"
        case $command in
            read) options+=" --out" ;;
            diff | upload) options+=" --language" ;;
            deploy) options+=" --language --dry-run" ;;
            provision) options+=" --count --lanes --record --dry-run" ;;
            label) options+=" --record --printer --out --size" ;;
            history) options+=" --record" ;;
            export) options+=" --record --since --out" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    case $command in
        "")
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            ;;
        diff)
            ((args < 2)) && _vr520x_cli_files json
            ;;
        deploy | provision)
            ((args == 0)) && _vr520x_cli_files json
            ;;
        update)
            ((args == 0)) && _vr520x_cli_files bin
            ;;
        upload)
            if ((args == 0)); then
                COMPREPLY=($(compgen -W "$kinds" -- "$cur"))
            elif ((args == 1)); then
                _vr520x_cli_files 'wav|mp3|m4a'
            fi
            ;;
    esac
} &&
    complete -F _vr520x_cli vr520x-cli
