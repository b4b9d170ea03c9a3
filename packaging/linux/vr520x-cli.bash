# bash completion for vr520x-cli

_vr520x_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="ports read deploy update upload provision"
    local kinds="assurance radio battery"
    local languages="en fr es pt"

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
            _filedir json
            return
            ;;
        --count)
            return
            ;;
    esac

    # The command and how many of its arguments are there already.
    local i command="" args=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --port | --language | --out | --count)
                ((i++))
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

    if [[ $cur == -* ]]; then
        local options="--port --json --demo --help --version"
        case $command in
            read) options+=" --out" ;;
            deploy | upload) options+=" --language" ;;
            provision) options+=" --count" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    case $command in
        "")
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            ;;
        deploy | provision)
            ((args == 0)) && _filedir json
            ;;
        update)
            ((args == 0)) && _filedir bin
            ;;
        upload)
            if ((args == 0)); then
                COMPREPLY=($(compgen -W "$kinds" -- "$cur"))
            elif ((args == 1)); then
                _filedir '@(wav|mp3|m4a)'
            fi
            ;;
    esac
} &&
    complete -F _vr520x_cli vr520x-cli
