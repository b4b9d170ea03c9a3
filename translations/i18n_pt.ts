<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BoxHistoryDialog</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estação</translation>
    </message>
    <message>
        <source>Lane</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>Causa</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Histórico de %1</translation>
    </message>
    <message>
        <source>The record has no call box %1.</source>
        <translation>O registo não tem nenhuma caixa %1.</translation>
    </message>
    <message>
        <source>%1: no name bound to it</source>
        <translation>%1: nenhum nome associado</translation>
    </message>
    <message>
        <source>No backup.</source>
        <translation>Nenhuma cópia.</translation>
    </message>
    <message>
        <source>Backups, newest first:</source>
        <translation>Cópias, a mais recente primeiro:</translation>
    </message>
    <message>
        <source>The record can&apos;t be read.</source>
        <translation>O registo não pode ser lido.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Feita</translation>
    </message>
    <message>
        <source>Not made: %1</source>
        <translation>Não feita: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A transfer to the call box is running. Closing now stops it and can leave the call box without working software.</source>
        <translation>Está em curso uma transferência para a caixa. Fechar agora interrompe-a e pode deixar a caixa sem software funcional.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Parar e fechar</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The station is waiting for call boxes. Closing stops the station.</source>
        <translation>A estação está à espera de caixas. Fechar para a estação.</translation>
    </message>
    <message>
        <source>The station is provisioning:
%1
Closing now stops it in the middle: the report marks it cancelled and it must be provisioned again.</source>
        <translation>A estação está a configurar:
%1
Fechar agora para-a a meio: o relatório marca-a como cancelada e terá de ser configurada de novo.</translation>
    </message>
    <message>
        <source>The station is provisioning:
%1
Stopping now leaves it half done: the report marks it cancelled and it must be provisioned again.</source>
        <translation>A estação está a configurar:
%1
Parar agora deixa-a a meio: o relatório marca-a como cancelada e terá de ser configurada de novo.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1, step: %2</source>
        <translation>%1, passo: %2</translation>
    </message>
</context>
<context>
    <name>ConfigureCallbox</name>
    <message>
        <source>VR520X - SN08722AAXXXX</source>
        <translation>VR520X - SN08722AAXXXX</translation>
    </message>
    <message>
        <source>Deploy Settings</source>
        <translation>Implementar definições</translation>
    </message>
    <message>
        <source>Software Version vr5.01x</source>
        <translation>Versão do software vr5.01x</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>Call Box Info &amp; Settings</source>
        <translation>Informações e definições</translation>
    </message>
    <message>
        <source>Profile ID *</source>
        <translation>ID de perfil *</translation>
    </message>
    <message>
        <source>Call Box Name *</source>
        <translation>Nome da caixa *</translation>
    </message>
    <message>
        <source>The call box name exceeds the display limit. Please re-enter.</source>
        <translation>O nome excede o limite do ecrã. Introduza-o novamente.</translation>
    </message>
    <message>
        <source>Call Box Mode *</source>
        <translation>Modo da caixa *</translation>
    </message>
    <message>
        <source>1-Way Help Button</source>
        <translation>Botão de ajuda unidirecional</translation>
    </message>
    <message>
        <source>2-Way Call Box</source>
        <translation>Caixa de chamada bidirecional</translation>
    </message>
    <message>
        <source>Base Station</source>
        <translation>Estação base</translation>
    </message>
    <message>
        <source>Top Programmable Button *</source>
        <translation>Botão programável superior *</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>End alert or call</source>
        <translation>Fim de alerta ou chamada</translation>
    </message>
    <message>
        <source>Volume *</source>
        <translation>Volume *</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nível 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nível 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nível 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Nível 4</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Nível 5</translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation>Nível 6</translation>
    </message>
    <message>
        <source>Level 7</source>
        <translation>Nível 7</translation>
    </message>
    <message>
        <source>Level 8</source>
        <translation>Nível 8</translation>
    </message>
    <message>
        <source>Level 9</source>
        <translation>Nível 9</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Nível 10</translation>
    </message>
    <message>
        <source>Brightness *</source>
        <translation>Brilho *</translation>
    </message>
    <message>
        <source>Level 0</source>
        <translation>Nível 0</translation>
    </message>
    <message>
        <source>Contrast *</source>
        <translation>Contraste *</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Definições de chamada</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Valores predefinidos</translation>
    </message>
    <message>
        <source>Select Channel *</source>
        <translation>Canal *</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Call Cycle (1-30 times) *</source>
        <translation>Ciclo de chamada (1-30 vezes) *</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 vez</translation>
    </message>
    <message>
        <source>2 times</source>
        <translation>2 vezes</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 vezes</translation>
    </message>
    <message>
        <source>4 times</source>
        <translation>4 vezes</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 vezes</translation>
    </message>
    <message>
        <source>6 times</source>
        <translation>6 vezes</translation>
    </message>
    <message>
        <source>7 times</source>
        <translation>7 vezes</translation>
    </message>
    <message>
        <source>8 times</source>
        <translation>8 vezes</translation>
    </message>
    <message>
        <source>9 times</source>
        <translation>9 vezes</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 vezes</translation>
    </message>
    <message>
        <source>11 times</source>
        <translation>11 vezes</translation>
    </message>
    <message>
        <source>12 times</source>
        <translation>12 vezes</translation>
    </message>
    <message>
        <source>13 times</source>
        <translation>13 vezes</translation>
    </message>
    <message>
        <source>14 times</source>
        <translation>14 vezes</translation>
    </message>
    <message>
        <source>15 times</source>
        <translation>15 vezes</translation>
    </message>
    <message>
        <source>16 times</source>
        <translation>16 vezes</translation>
    </message>
    <message>
        <source>17 times</source>
        <translation>17 vezes</translation>
    </message>
    <message>
        <source>18 times</source>
        <translation>18 vezes</translation>
    </message>
    <message>
        <source>19 times</source>
        <translation>19 vezes</translation>
    </message>
    <message>
        <source>20 times</source>
        <translation>20 vezes</translation>
    </message>
    <message>
        <source>21 times</source>
        <translation>21 vezes</translation>
    </message>
    <message>
        <source>22 times</source>
        <translation>22 vezes</translation>
    </message>
    <message>
        <source>23 times</source>
        <translation>23 vezes</translation>
    </message>
    <message>
        <source>24 times</source>
        <translation>24 vezes</translation>
    </message>
    <message>
        <source>25 times</source>
        <translation>25 vezes</translation>
    </message>
    <message>
        <source>26 times</source>
        <translation>26 vezes</translation>
    </message>
    <message>
        <source>27 times</source>
        <translation>27 vezes</translation>
    </message>
    <message>
        <source>28 times</source>
        <translation>28 vezes</translation>
    </message>
    <message>
        <source>29 times</source>
        <translation>29 vezes</translation>
    </message>
    <message>
        <source>30 times</source>
        <translation>30 vezes</translation>
    </message>
    <message>
        <source>Cycle Delay (30-180 seconds) *</source>
        <translation>Atraso de ciclo (30-180 segundos) *</translation>
    </message>
    <message>
        <source>Channel Ready Delay (8-120 seconds) *</source>
        <translation>Atraso de canal pronto (8-120 segundos) *</translation>
    </message>
    <message>
        <source>Hold Off Period (30-180 seconds) *</source>
        <translation>Período de espera (30-180 segundos) *</translation>
    </message>
    <message>
        <source>Assurance Message</source>
        <translation>Mensagem de confirmação</translation>
    </message>
    <message>
        <source>Set Assurance Message *</source>
        <translation>Mensagem de confirmação *</translation>
    </message>
    <message>
        <source>Upload Assurance Message</source>
        <translation>Carregar mensagem de confirmação</translation>
    </message>
    <message>
        <source>Play Message</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selecionar ficheiro</translation>
    </message>
    <message>
        <source>Upload Message</source>
        <translation>Carregar mensagem</translation>
    </message>
    <message>
        <source>Radio Message</source>
        <translation>Mensagem de rádio</translation>
    </message>
    <message>
        <source>Set Radio Message *</source>
        <translation>Mensagem de rádio *</translation>
    </message>
    <message>
        <source>Upload Radio Message</source>
        <translation>Carregar mensagem de rádio</translation>
    </message>
    <message>
        <source>Battery Message</source>
        <translation>Mensagem de bateria</translation>
    </message>
    <message>
        <source>Set Battery Message *</source>
        <translation>Mensagem de bateria *</translation>
    </message>
    <message>
        <source>Upload Battery Message</source>
        <translation>Carregar mensagem de bateria</translation>
    </message>
    <message>
        <source>VR520X - </source>
        <translation>VR520X - </translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Call All Available</source>
        <translation>Chamar todos os disponíveis</translation>
    </message>
    <message>
        <source>Page All Available</source>
        <translation>Aviso a todos os disponíveis</translation>
    </message>
    <message>
        <source>Private Reply</source>
        <translation>Resposta privada</translation>
    </message>
    <message>
        <source>select update software</source>
        <translation>Selecionar software de atualização</translation>
    </message>
    <message>
        <source>(*.bin)</source>
        <translation>(*.bin)</translation>
    </message>
    <message>
        <source>Select Audio File</source>
        <translation>Selecionar ficheiro de áudio</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Guardar em ficheiro</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Carregar de ficheiro</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>Não foi possível guardar o ficheiro de definições.</translation>
    </message>
    <message>
        <source>Save Settings File</source>
        <translation>Guardar ficheiro de definições</translation>
    </message>
    <message>
        <source>Call box settings (*.json)</source>
        <translation>Definições da caixa (*.json)</translation>
    </message>
    <message>
        <source>Load Settings File</source>
        <translation>Carregar ficheiro de definições</translation>
    </message>
    <message>
        <source>This file is not a valid call box settings file.</source>
        <translation>Este ficheiro não é um ficheiro de definições da caixa válido.</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Modo: %1</translation>
    </message>
    <message>
        <source>the message player could not be loaded</source>
        <translation>não foi possível carregar o leitor de mensagens</translation>
    </message>
    <message>
        <source>the player did not stop at its end</source>
        <translation>o leitor não parou no fim</translation>
    </message>
    <message>
        <source>the player did not start</source>
        <translation>o leitor não começou</translation>
    </message>
    <message>
        <source>no audio player plugins are installed: install %1</source>
        <translation>não está instalado nenhum módulo de reprodução de áudio: instale %1</translation>
    </message>
    <message>
        <source>the player gave no reason</source>
        <translation>o leitor não deu nenhum motivo</translation>
    </message>
</context>
<context>
    <name>ConfigureNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>Remember to use the matching faceplate and power source for the currently selected mode for optimal performance and safety.</source>
        <translation>Utilize a placa frontal e a fonte de alimentação adequadas ao modo selecionado para um desempenho e uma segurança ideais.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Compreendi</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Definição</translation>
    </message>
    <message>
        <source>On the call box</source>
        <translation>Na caixa</translation>
    </message>
    <message>
        <source>After deploying</source>
        <translation>Após implementar</translation>
    </message>
    <message>
        <source>Settings that will change: %1</source>
        <translation>Definições que vão mudar: %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>text after the closing quote</source>
        <translation>texto depois das aspas de fecho</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>aspas dentro de um campo que não começa com aspas</translation>
    </message>
    <message>
        <source>a quoted field that never ends</source>
        <translation>um campo entre aspas que nunca termina</translation>
    </message>
</context>
<context>
    <name>DatabaseRecord</name>
    <message>
        <source>The record %1 could not be written</source>
        <translation>Não foi possível escrever o registo %1</translation>
    </message>
    <message>
        <source>record: %1</source>
        <translation>record: %1</translation>
    </message>
    <message>
        <source>The record %1 is not open</source>
        <translation>O registo %1 não está aberto</translation>
    </message>
    <message>
        <source>report: %1 could not be written: %2</source>
        <translation>report: não foi possível escrever %1: %2</translation>
    </message>
</context>
<context>
    <name>DemoMode</name>
    <message>
        <source> (demo)</source>
        <translation> (demo)</translation>
    </message>
    <message>
        <source>Demo mode: the call box is simulated on %1. No real call box is involved.</source>
        <translation>Modo de demonstração: a caixa é simulada em %1. Não é usada nenhuma caixa real.</translation>
    </message>
    <message>
        <source>Demo mode is not available on this platform.</source>
        <translation>O modo de demonstração não está disponível neste sistema.</translation>
    </message>
    <message>
        <source>Unknown demo fault &quot;%1&quot;: expected TYPE:NTH:ACTION[:VALUE], for example C6:2:nack.</source>
        <translation>Falha de demonstração desconhecida «%1»: esperado TYPE:NTH:ACTION[:VALUE], por exemplo C6:2:nack.</translation>
    </message>
    <message>
        <source>Demo mode could not open a pseudo-terminal; the tool starts without it.</source>
        <translation>O modo de demonstração não conseguiu abrir um pseudoterminal; a ferramenta arranca sem ele.</translation>
    </message>
    <message>
        <source>ACTION is one of: %1.</source>
        <translation>ACTION é uma de: %1.</translation>
    </message>
</context>
<context>
    <name>FailureSentence</name>
    <message>
        <source>Reading the call box configuration failed. Check the USB-C connection and try again.</source>
        <translation>A leitura da configuração da caixa falhou. Verifique a ligação USB-C e tente novamente.</translation>
    </message>
    <message>
        <source>Deploying the settings failed. Check the USB-C connection and try again.</source>
        <translation>A implementação das definições falhou. Verifique a ligação USB-C e tente novamente.</translation>
    </message>
    <message>
        <source>The software update failed. Check the USB-C connection and try again.</source>
        <translation>A atualização do software falhou. Verifique a ligação USB-C e tente novamente.</translation>
    </message>
    <message>
        <source>Uploading the message failed. Check the USB-C connection and try again.</source>
        <translation>O carregamento da mensagem falhou. Verifique a ligação USB-C e tente novamente.</translation>
    </message>
    <message>
        <source>The call box port is in use by another program. Close that program and try again.</source>
        <translation>A porta da caixa está a ser usada por outro programa. Feche esse programa e tente novamente.</translation>
    </message>
    <message>
        <source>Another transfer to the call box is still running. Wait until it ends and try again.</source>
        <translation>Ainda está em curso outra transferência para a caixa. Aguarde que termine e tente novamente.</translation>
    </message>
    <message>
        <source>The software file could not be opened. Choose another file and try again.</source>
        <translation>Não foi possível abrir o ficheiro de software. Escolha outro ficheiro e tente novamente.</translation>
    </message>
    <message>
        <source>The software file is empty. Choose another file.</source>
        <translation>O ficheiro de software está vazio. Escolha outro ficheiro.</translation>
    </message>
    <message>
        <source>The software file is too large for the call box.</source>
        <translation>O ficheiro de software é demasiado grande para a caixa.</translation>
    </message>
    <message>
        <source>USB-C has been unplugged.</source>
        <translation>O cabo USB-C foi desligado.</translation>
    </message>
    <message>
        <source>No call box found. Connect it with the USB-C cable and try again.</source>
        <translation>Nenhuma caixa de chamada encontrada. Ligue-a com o cabo USB-C e tente novamente.</translation>
    </message>
    <message>
        <source>You may not use %1. Install the tool&apos;s package (it grants access), or add your user to the group dialout and log in again.</source>
        <translation>Não tem permissão para usar %1. Instale o pacote da ferramenta (dá o acesso), ou adicione o seu utilizador ao grupo dialout e volte a iniciar sessão.</translation>
    </message>
    <message>
        <source>The call box already holds these settings.</source>
        <translation>A caixa já tem estas definições.</translation>
    </message>
    <message>
        <source>Stopped before the end: provision this call box again.</source>
        <translation>Parado antes do fim: aprovisione de novo esta caixa.</translation>
    </message>
    <message>
        <source>The station stopped without finishing this call box: power loss or a crash.</source>
        <translation>A estação parou sem terminar esta caixa: falha de energia ou bloqueio.</translation>
    </message>
    <message>
        <source>The names list gives this call box a name that another call box holds in the record.</source>
        <translation>A lista de nomes dá a esta caixa um nome que outra caixa tem no registo.</translation>
    </message>
    <message>
        <source>You may not use %1. Only the user at the computer&apos;s own screen and keyboard, and members of the group dialout, may: log in there, or add your user to the group dialout and log in again.</source>
        <translation>Não pode usar %1. Só podem o utilizador sentado ao ecrã e ao teclado do computador e os membros do grupo dialout: inicie sessão aí, ou adicione o seu utilizador ao grupo dialout e volte a iniciar sessão.</translation>
    </message>
    <message>
        <source>There is no port %1. Check the port name, or connect the call box and try again.</source>
        <translation>Não existe a porta %1. Verifique o nome da porta, ou ligue a caixa e tente novamente.</translation>
    </message>
    <message>
        <source>The call box refused the settings.</source>
        <translation>A caixa recusou as definições.</translation>
    </message>
    <message>
        <source>The call box refused the software.</source>
        <translation>A caixa recusou o software.</translation>
    </message>
    <message>
        <source>The call box refused the message.</source>
        <translation>A caixa recusou a mensagem.</translation>
    </message>
</context>
<context>
    <name>FieldMarks</name>
    <message>
        <source>Differs from the call box, which holds: %1</source>
        <translation>Difere da caixa, que tem: %1</translation>
    </message>
    <message>
        <source>Differs from the call box</source>
        <translation>Difere da caixa</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um ficheiro.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 é um dispositivo, não um ficheiro.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file.</source>
        <translation>%1 é um pipe, não um ficheiro.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 é um socket, não um ficheiro.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: nothing was written.</source>
        <translation>%1 é uma pasta, não um ficheiro: nada foi escrito.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file: nothing was written.</source>
        <translation>%1 é um dispositivo, não um ficheiro: nada foi escrito.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file: nothing was written.</source>
        <translation>%1 é um pipe, não um ficheiro: nada foi escrito.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file: nothing was written.</source>
        <translation>%1 é um socket, não um ficheiro: nada foi escrito.</translation>
    </message>
    <message>
        <source>%1 is not a regular file: nothing was written.</source>
        <translation>%1 não é um ficheiro normal: nada foi escrito.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Start device provisioning by connecting your call box and personal/portable computer with the USB-C cable.</source>
        <translation>Para começar, ligue a caixa de chamada ao computador com o cabo USB-C.</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Selecionar porta COM</translation>
    </message>
    <message>
        <source>Auto Select Com</source>
        <translation>Seleção automática de porta</translation>
    </message>
    <message>
        <source>Com 1</source>
        <translation>Com 1</translation>
    </message>
    <message>
        <source>Com 2</source>
        <translation>Com 2</translation>
    </message>
    <message>
        <source>Com 3</source>
        <translation>Com 3</translation>
    </message>
    <message>
        <source>Status: Not Connected.</source>
        <translation>Estado: não ligado.</translation>
    </message>
    <message>
        <source>Read to Configure</source>
        <translation>Ler para configurar</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>Estado: ligado</translation>
    </message>
    <message>
        <source>Status: Not Connected</source>
        <translation>Estado: não ligado</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>At</translation>
    </message>
    <message>
        <source>Reading the call box…</source>
        <translation>A ler a caixa…</translation>
    </message>
</context>
<context>
    <name>LabelPage</name>
    <message>
        <source>the font %1 is missing</source>
        <translation>falta o tipo de letra %1</translation>
    </message>
    <message>
        <source>the font %1 could not be loaded</source>
        <translation>não foi possível carregar o tipo de letra %1</translation>
    </message>
    <message>
        <source>the QR code could not be made</source>
        <translation>não foi possível criar o código QR</translation>
    </message>
    <message>
        <source>the page could not be drawn on</source>
        <translation>não foi possível desenhar na página</translation>
    </message>
    <message>
        <source>the label could not be finished</source>
        <translation>não foi possível terminar a etiqueta</translation>
    </message>
</context>
<context>
    <name>LabelProgram</name>
    <message>
        <source>there is no printer &quot;%1&quot;; the printers are: %2</source>
        <translation>não há nenhuma impressora «%1»; as impressoras são: %2</translation>
    </message>
    <message>
        <source>the label could not be staged: %1</source>
        <translation>não foi possível preparar a etiqueta: %1</translation>
    </message>
    <message>
        <source>the printer %1 refused the label: %2</source>
        <translation>a impressora %1 recusou a etiqueta: %2</translation>
    </message>
    <message>
        <source>the label request is not one</source>
        <translation>o pedido de etiqueta não é válido</translation>
    </message>
</context>
<context>
    <name>LabelSetup</name>
    <message>
        <source>expected width x height in millimetres, as 62x29</source>
        <translation>esperava-se largura x altura em milímetros, como 62x29</translation>
    </message>
    <message>
        <source>each side from %1 to %2 millimetres</source>
        <translation>cada lado de %1 a %2 milímetros</translation>
    </message>
    <message>
        <source>the label program gave no reason</source>
        <translation>o programa de etiquetas não deu nenhum motivo</translation>
    </message>
</context>
<context>
    <name>LaneTile</name>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>link to the call box</source>
        <translation>ligação à caixa</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>um ficheiro</translation>
    </message>
    <message>
        <source>port in use</source>
        <translation>porta em uso</translation>
    </message>
    <message>
        <source>call box unplugged</source>
        <translation>caixa desligada</translation>
    </message>
    <message>
        <source>no call box on the port</source>
        <translation>nenhuma caixa na porta</translation>
    </message>
    <message>
        <source>no permission for the port</source>
        <translation>sem permissão para a porta</translation>
    </message>
    <message>
        <source>stopped before the end</source>
        <translation>parada antes do fim</translation>
    </message>
    <message>
        <source>a wrong request</source>
        <translation>um pedido errado</translation>
    </message>
    <message>
        <source>Lane %1</source>
        <translation>Via %1</translation>
    </message>
    <message>
        <source>Lane %1 · %2</source>
        <translation>Via %1 · %2</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, faltam %2</translation>
    </message>
    <message>
        <source>On this box: %1</source>
        <translation>Nesta caixa: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>call box already in another lane</source>
        <translation>caixa já noutra via</translation>
    </message>
    <message>
        <source>station stopped: power loss or a crash</source>
        <translation>estação parada: falha de energia ou bloqueio</translation>
    </message>
    <message>
        <source>name held by another call box</source>
        <translation>nome que outra caixa tem</translation>
    </message>
    <message>
        <source>no such printer</source>
        <translation>impressora desconhecida</translation>
    </message>
    <message>
        <source>the printer refused it</source>
        <translation>impressora recusou</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>its file could not be written</source>
        <translation>não foi possível escrever o ficheiro</translation>
    </message>
    <message>
        <source>the label program is missing</source>
        <translation>falta o programa de etiquetas</translation>
    </message>
    <message>
        <source>the label program failed</source>
        <translation>o programa de etiquetas falhou</translation>
    </message>
    <message>
        <source>Printing the label…</source>
        <translation>A imprimir a etiqueta…</translation>
    </message>
    <message>
        <source>Label printed</source>
        <translation>Etiqueta impressa</translation>
    </message>
    <message>
        <source>No label: %1</source>
        <translation>Sem etiqueta: %1</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>refused by the call box</source>
        <translation>recusa da caixa</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The language files were not found. The interface stays in its current language.</source>
        <translation>Os ficheiros de idioma não foram encontrados. A interface mantém o idioma atual.</translation>
    </message>
</context>
<context>
    <name>MenuNavigation</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Home / Configure Call Box</source>
        <translation>Início / Configurar caixa de chamada</translation>
    </message>
    <message>
        <source>Configure Call Box</source>
        <translation>Configurar caixa de chamada</translation>
    </message>
    <message>
        <source>Programming Tools Settings</source>
        <translation>Definições da ferramenta de programação</translation>
    </message>
    <message>
        <source>Provision Many</source>
        <translation>Configurar em série</translation>
    </message>
    <message>
        <source>Home / Updating Software</source>
        <translation>Início / Atualização do software</translation>
    </message>
    <message>
        <source>Updating Software</source>
        <translation>Atualização do software</translation>
    </message>
    <message>
        <source>Home / Configure Call Box / Deployment</source>
        <translation>Início / Configurar caixa de chamada / Implementação</translation>
    </message>
    <message>
        <source>Deployment</source>
        <translation>Implementação</translation>
    </message>
    <message>
        <source>Home / Provision Many</source>
        <translation>Início / Configurar em série</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>The file could not be read as audio. Choose another file.</source>
        <translation>Não foi possível ler o ficheiro como áudio. Escolha outro ficheiro.</translation>
    </message>
    <message>
        <source>Audio file duration must not exceed 10 seconds. Please select another file.</source>
        <translation>O ficheiro de áudio não pode exceder 10 segundos. Selecione outro ficheiro.</translation>
    </message>
    <message>
        <source>The audio file holds no sound. Choose another file.</source>
        <translation>O ficheiro de áudio não contém som. Escolha outro ficheiro.</translation>
    </message>
    <message>
        <source>The audio converter of this installation could not be loaded. Reinstall the tool.</source>
        <translation>Não foi possível carregar o conversor de áudio desta instalação. Reinstale a ferramenta.</translation>
    </message>
</context>
<context>
    <name>MessageNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>Please ensure that the file you select is correct.</source>
        <translation>Certifique-se de que o ficheiro selecionado é o correto.</translation>
    </message>
    <message>
        <source>Uploading Progress:</source>
        <translation>Progresso do carregamento:</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Compreendi</translation>
    </message>
</context>
<context>
    <name>MessageSlot</name>
    <message>
        <source>Assurance message</source>
        <translation>Mensagem de confirmação</translation>
    </message>
    <message>
        <source>Radio message</source>
        <translation>Mensagem de rádio</translation>
    </message>
    <message>
        <source>Battery message</source>
        <translation>Mensagem de bateria</translation>
    </message>
    <message>
        <source>This message could not be played: %1.</source>
        <translation>Não foi possível reproduzir esta mensagem: %1.</translation>
    </message>
</context>
<context>
    <name>PostgresRecord</name>
    <message>
        <source>this PC&apos;s socket</source>
        <translation>o socket deste PC</translation>
    </message>
    <message>
        <source>the login name</source>
        <translation>o nome de início de sessão</translation>
    </message>
    <message>
        <source>The record %1 (server %2, user %3): %4</source>
        <translation>O registo %1 (servidor %2, utilizador %3): %4</translation>
    </message>
    <message>
        <source>the lock of station %1 is held by another session</source>
        <translation>o bloqueio da estação %1 está com outra sessão</translation>
    </message>
</context>
<context>
    <name>ProcessLabelPrinter</name>
    <message>
        <source>the label program %1 is not installed</source>
        <translation>o programa de etiquetas %1 não está instalado</translation>
    </message>
    <message>
        <source>the label program %1 could not be started: %2</source>
        <translation>não foi possível iniciar o programa de etiquetas %1: %2</translation>
    </message>
    <message>
        <source>the label program did not finish within %1 s</source>
        <translation>o programa de etiquetas não terminou em %1 s</translation>
    </message>
    <message>
        <source>the label program stopped: %1</source>
        <translation>o programa de etiquetas parou: %1</translation>
    </message>
    <message>
        <source>the label program gave no PDF</source>
        <translation>o programa de etiquetas não deu nenhum PDF</translation>
    </message>
    <message>
        <source>the label program answered nonsense (exit code %1): %2</source>
        <translation>o programa de etiquetas respondeu algo sem sentido (código de saída %1): %2</translation>
    </message>
    <message>
        <source>the label program&apos;s answer and exit code %1 disagree</source>
        <translation>a resposta do programa de etiquetas e o seu código de saída %1 não coincidem</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;: this computer has no printer</source>
        <translation>não há nenhuma impressora «%1»: este computador não tem impressoras</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;; the printers are: %2</source>
        <translation>não há nenhuma impressora «%1»; as impressoras são: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>não é possível escrever na pasta %1</translation>
    </message>
</context>
<context>
    <name>ProfileSummary</name>
    <message>
        <source>%1 (every call box)</source>
        <translation>%1 (todas as caixas)</translation>
    </message>
    <message>
        <source>from %1: %2</source>
        <translation>de %1: %2</translation>
    </message>
    <message>
        <source>each call box keeps its own</source>
        <translation>cada caixa mantém o seu</translation>
    </message>
</context>
<context>
    <name>ProgrammingTool</name>
    <message>
        <source> | VR520X Programming Tool</source>
        <translation> | Ferramenta de programação VR520X</translation>
    </message>
    <message>
        <source> Home</source>
        <translation> Início</translation>
    </message>
    <message>
        <source> Configure Call Box</source>
        <translation> Configurar caixa 
 de chamada</translation>
    </message>
    <message>
        <source> Programming 
 Tools Settings</source>
        <translation> Definições da 
 ferramenta</translation>
    </message>
    <message>
        <source>Path / Page</source>
        <translation>Caminho / Página</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No Available COM Port</source>
        <translation>Nenhuma porta COM disponível</translation>
    </message>
    <message>
        <source> Provision Many</source>
        <translation> Configurar 
 em série</translation>
    </message>
</context>
<context>
    <name>ProvisionPage</name>
    <message>
        <source>Assurance message</source>
        <translation>Mensagem de confirmação</translation>
    </message>
    <message>
        <source>Radio message</source>
        <translation>Mensagem de rádio</translation>
    </message>
    <message>
        <source>Battery message</source>
        <translation>Mensagem de bateria</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Provision call box after call box from one profile: choose the profile, press Start, then connect each call box in turn.</source>
        <translation>Configure uma caixa após outra a partir de um mesmo perfil: escolha o perfil, prima Iniciar e ligue cada caixa à vez.</translation>
    </message>
    <message>
        <source>Choose Profile</source>
        <translation>Escolher perfil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Repetir falhadas</translation>
    </message>
    <message>
        <source>No profile chosen</source>
        <translation>Nenhum perfil escolhido</translation>
    </message>
    <message>
        <source>Provisioning profile (*.json)</source>
        <translation>Perfil de configuração em série (*.json)</translation>
    </message>
    <message>
        <source>This profile can&apos;t be used.</source>
        <translation>Este perfil não pode ser usado.</translation>
    </message>
    <message>
        <source>Press Start to provision call boxes.</source>
        <translation>Prima Iniciar para configurar as caixas.</translation>
    </message>
    <message>
        <source>Choose a profile.</source>
        <translation>Escolha um perfil.</translation>
    </message>
    <message>
        <source>Settings: %1, %2</source>
        <translation>Definições: %1, %2</translation>
    </message>
    <message>
        <source>Name of the next call box: %1</source>
        <translation>Nome da caixa seguinte: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>each call box keeps its own</source>
        <translation>cada caixa mantém o seu</translation>
    </message>
    <message>
        <source>Messages: %1</source>
        <translation>Mensagens: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Software: not updated</source>
        <translation>Software: não é atualizado</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Software: %1</translation>
    </message>
    <message>
        <source>Software: %1 (call boxes at %2 are skipped)</source>
        <translation>Software: %1 (as caixas que já têm %2 são ignoradas)</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Relatório: %1</translation>
    </message>
    <message>
        <source>from %1 (call boxes listed: %2)</source>
        <translation>segundo %1 (caixas na lista: %2)</translation>
    </message>
    <message>
        <source>Every call box gets:</source>
        <translation>Cada caixa recebe:</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Abrir o relatório</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Abrir a pasta de cópias</translation>
    </message>
    <message>
        <source>There is no report yet: %1</source>
        <translation>Ainda não há relatório: %1</translation>
    </message>
    <message>
        <source>No program of the desktop could open %1.</source>
        <translation>Nenhum programa do ambiente de trabalho conseguiu abrir %1.</translation>
    </message>
    <message>
        <source>There are no backups yet: %1</source>
        <translation>Ainda não há cópias: %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 concluídas</translation>
    </message>
    <message>
        <source>History:</source>
        <translation>Histórico:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Type or scan a call box&apos;s serial number and press Return to see what the record holds of it.</source>
        <translation>Escreva ou leia o número de série de uma caixa e prima Enter para ver o que o registo guarda dela.</translation>
    </message>
    <message>
        <source>The report could not be made from the record.</source>
        <translation>Não foi possível gerar o relatório a partir do registo.</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Mostrar perfil</translation>
    </message>
    <message>
        <source>Hide Profile</source>
        <translation>Ocultar perfil</translation>
    </message>
    <message>
        <source>OK: %1 · Failed: %2 · Failed attempts: %3 · %4 call boxes an hour</source>
        <translation>OK: %1 · Falhadas: %2 · Tentativas falhadas: %3 · %4 caixas por hora</translation>
    </message>
    <message>
        <source>Profile %1 · next name: %2</source>
        <translation>Perfil %1 · nome seguinte: %2</translation>
    </message>
</context>
<context>
    <name>ProvisionRecord</name>
    <message>
        <source>The record %1: %2</source>
        <translation>O registo %1: %2</translation>
    </message>
    <message>
        <source>%1: not a provisioning record (no schema version)</source>
        <translation>%1: não é um registo de aprovisionamento (sem versão de esquema)</translation>
    </message>
    <message>
        <source>%1: record version %2: made by a newer version of the tool</source>
        <translation>%1: registo versão %2: criado por uma versão mais recente da ferramenta</translation>
    </message>
    <message>
        <source>The record %1: no station started</source>
        <translation>O registo %1: nenhuma estação iniciada</translation>
    </message>
    <message>
        <source>The record %1: attempt %2 is no longer in progress (a station took this one for stopped)</source>
        <translation>O registo %1: a tentativa %2 já não está em curso (uma estação julgou esta parada)</translation>
    </message>
    <message>
        <source>The record %1: no name to take</source>
        <translation>O registo %1: nenhum nome a tomar</translation>
    </message>
    <message>
        <source>The record %1 needs Qt&apos;s %2 database driver: install the package %3.</source>
        <translation>O registo %1 precisa do controlador de base de dados %2 do Qt: instale o pacote %3.</translation>
    </message>
    <message>
        <source>The record&apos;s address holds a password. Leave it out: the password goes in ~/.pgpass, PGPASSFILE, PGPASSWORD or a service file.</source>
        <translation>O endereço do registo contém uma palavra-passe. Retire-a: a palavra-passe vai em ~/.pgpass, PGPASSFILE, PGPASSWORD ou num ficheiro de serviço.</translation>
    </message>
    <message>
        <source>The record&apos;s address: the value of %1 may not hold a &quot;;&quot;</source>
        <translation>O endereço do registo: o valor de %1 não pode conter «;»</translation>
    </message>
    <message>
        <source>The record&apos;s address: &quot;%1&quot; is no connection keyword</source>
        <translation>O endereço do registo: «%1» não é uma palavra-chave de ligação</translation>
    </message>
    <message>
        <source>The record %1 has no attempt of the call box %2</source>
        <translation>O registo %1 não tem nenhuma tentativa da caixa %2</translation>
    </message>
</context>
<context>
    <name>ProvisioningStation</name>
    <message>
        <source>the station is already running</source>
        <translation>a estação já está em funcionamento</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>Não foi possível escrever a cópia de segurança %1: %2</translation>
    </message>
    <message>
        <source>The serial number %1 is not listed in %2.</source>
        <translation>O número de série %1 não consta de %2.</translation>
    </message>
    <message>
        <source>The call box reports no known language.</source>
        <translation>A caixa não indica nenhum idioma conhecido.</translation>
    </message>
    <message>
        <source>the call box at %1</source>
        <translation>a caixa em %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, passo %2</translation>
    </message>
    <message>
        <source>The call box %1 is in lane %2 already.</source>
        <translation>A caixa %1 já está na via %2.</translation>
    </message>
    <message>
        <source>label: labels can&apos;t be made here</source>
        <translation>label: aqui não se podem fazer etiquetas</translation>
    </message>
    <message>
        <source>%1. The station stopped.</source>
        <translation>%1. A estação parou.</translation>
    </message>
</context>
<context>
    <name>RecordDiff</name>
    <message>
        <source>unknown (%1)</source>
        <translation>desconhecido (%1)</translation>
    </message>
    <message>
        <source>The call box will be marked as holding its factory settings under a name of its own.</source>
        <translation>A caixa ficará marcada como tendo as definições de fábrica com um nome próprio.</translation>
    </message>
    <message>
        <source>The call box will no longer be marked as holding its factory settings under a name of its own.</source>
        <translation>A caixa deixará de estar marcada como tendo as definições de fábrica com um nome próprio.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: missing</source>
        <translation>%1: em falta</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1: %2 não é um número inteiro</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3–%4</source>
        <translation>%1: %2 está fora de %3–%4</translation>
    </message>
    <message>
        <source>format: %1 is not %2</source>
        <translation>format: %1 não é %2</translation>
    </message>
    <message>
        <source>version: %1 is not supported</source>
        <translation>version: %1 não é suportada</translation>
    </message>
    <message>
        <source>%1: %2 is not text</source>
        <translation>%1: %2 não é texto</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>o ficheiro excede %1 KiB</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>não é JSON: %1 no byte %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message>
        <source>Call Box Name</source>
        <translation>Nome da caixa</translation>
    </message>
    <message>
        <source>Top Programmable Button</source>
        <translation>Botão programável superior</translation>
    </message>
    <message>
        <source>Cycle Delay</source>
        <translation>Atraso de ciclo</translation>
    </message>
    <message>
        <source>Hold Off Period</source>
        <translation>Período de espera</translation>
    </message>
    <message>
        <source>Profile ID</source>
        <translation>ID de perfil</translation>
    </message>
    <message>
        <source>Call Box Mode</source>
        <translation>Modo da caixa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Select Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Call Cycle</source>
        <translation>Ciclo de chamada</translation>
    </message>
    <message>
        <source>Channel Ready Delay</source>
        <translation>Atraso de canal pronto</translation>
    </message>
    <message>
        <source>%1: %2 holds %3, which the call box cannot show</source>
        <translation>%1: %2 contém %3, que a caixa não consegue mostrar</translation>
    </message>
    <message>
        <source>%1: %2 is longer than %3 characters</source>
        <translation>%1: %2 tem mais de %3 caracteres</translation>
    </message>
    <message>
        <source>%1: %2 is too wide for the call box display</source>
        <translation>%1: %2 é demasiado largo para o ecrã da caixa</translation>
    </message>
    <message>
        <source>%1: %2 is not offered in mode %3</source>
        <translation>%1: %2 não está disponível no modo %3</translation>
    </message>
    <message>
        <source>%1: %2 is above %3 (%4)</source>
        <translation>%1: %2 excede %3 (%4)</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <translation>não foi possível ler o ficheiro: %1</translation>
    </message>
    <message>
        <source>version %1: made by a newer version of the tool</source>
        <translation>versão %1: criado por uma versão mais recente da ferramenta</translation>
    </message>
    <message>
        <source>%1: missing; no call box is deployed without a name</source>
        <translation>%1: em falta; nenhuma caixa é implementada sem nome</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Factory Settings Flag</source>
        <translation>Indicador de definições de fábrica</translation>
    </message>
</context>
<context>
    <name>SnackBar</name>
    <message>
        <source>Software version is updated. Reboot your device now.</source>
        <translation>O software está atualizado. Reinicie o dispositivo agora.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Device settings have been deployed. Reboot your device now.</source>
        <translation>As definições foram implementadas. Reinicie o dispositivo agora.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Definições guardadas em %1.</translation>
    </message>
    <message>
        <source>Settings loaded from %1.</source>
        <translation>Definições carregadas de %1.</translation>
    </message>
    <message>
        <source>The message was uploaded to the call box.</source>
        <translation>A mensagem foi carregada na caixa.</translation>
    </message>
</context>
<context>
    <name>SqliteRecord</name>
    <message>
        <source>The record %1 is on a network share (%2), where a record file is not safe. Keep it on this PC&apos;s own disk; to share a record between PCs, give the address of a PostgreSQL server (postgresql://user@server/database).</source>
        <translation>O registo %1 está numa partilha de rede (%2), onde um ficheiro de registo não é seguro. Mantenha-o no disco deste PC; para partilhar um registo entre PC, indique o endereço de um servidor PostgreSQL (postgresql://utilizador@servidor/base).</translation>
    </message>
    <message>
        <source>the file system does not take a write-ahead log</source>
        <translation>o sistema de ficheiros não aceita um registo de escrita antecipada</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Reads, edits and deploys the configuration of a VR520X call box, uploads its spoken messages and updates its software.</source>
        <translation>Lê, edita e implementa a configuração de uma caixa de chamada VR520X, carrega as suas mensagens de voz e atualiza o seu software.</translation>
    </message>
    <message>
        <source>Work against a simulated call box instead of a real one.</source>
        <translation>Trabalhar com uma caixa simulada em vez de uma real.</translation>
    </message>
    <message>
        <source>Make the simulated call box misbehave, for example C6:2:nack (refuse the second packet of a software update). Written TYPE:NTH:ACTION[:VALUE] as for callbox-sim --fault; may be repeated. Implies --demo.</source>
        <translation>Faz a caixa simulada falhar, por exemplo C6:2:nack (recusar o segundo pacote de uma atualização de software). Escreve-se TYPE:NTH:ACTION[:VALUE] como em callbox-sim --fault; pode repetir-se. Implica --demo.</translation>
    </message>
</context>
<context>
    <name>StationHeadline</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stopped: %1 done, %2 OK, %3 failed.</source>
        <translation>Parada: %1 feitas, %2 OK, %3 falhadas.</translation>
    </message>
    <message>
        <source>Retrying %1: connect them in any lane.</source>
        <translation>A repetir %1: ligue-as em qualquer via.</translation>
    </message>
    <message>
        <source>Running: %1 of %2 lanes busy.</source>
        <translation>Em curso: %1 de %2 vias ocupadas.</translation>
    </message>
    <message>
        <source>No failed call boxes left: waiting for new call boxes.</source>
        <translation>Não restam caixas falhadas: à espera de caixas novas.</translation>
    </message>
    <message>
        <source>Waiting for call boxes (lanes: %1).</source>
        <translation>À espera de caixas (vias: %1).</translation>
    </message>
    <message>
        <source>Waiting for call boxes.</source>
        <translation>À espera de caixas.</translation>
    </message>
</context>
<context>
    <name>StationLane</name>
    <message>
        <source>Connect a call box</source>
        <translation>Ligue uma caixa</translation>
    </message>
    <message>
        <source>Done: unplug the call box</source>
        <translation>Concluído: desligue a caixa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Not retried: it did not fail in this run</source>
        <translation>Sem nova tentativa: não falhou nesta série</translation>
    </message>
    <message>
        <source>Stopped: provision it again</source>
        <translation>Parada: é preciso repetir</translation>
    </message>
    <message>
        <source>Stopped at %1: provision it again</source>
        <translation>Parada em %1: é preciso repetir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALHOU</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>PARADA</translation>
    </message>
</context>
<context>
    <name>StationProfile</name>
    <message>
        <source>%1: %2 does not exist</source>
        <translation>%1: %2 não existe</translation>
    </message>
    <message>
        <source>%1: %2 is not a readable file</source>
        <translation>%1: %2 não é um ficheiro legível</translation>
    </message>
    <message>
        <source>%1: expected a text</source>
        <translation>%1: esperado um texto</translation>
    </message>
    <message>
        <source>names: %1 could not be read: %2</source>
        <translation>names: não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>names: line %1 of %2 is not serial,name</source>
        <translation>names: a linha %1 de %2 não tem a forma serial,name</translation>
    </message>
    <message>
        <source>names: line %1 of %2 has no serial number</source>
        <translation>names: a linha %1 de %2 não tem número de série</translation>
    </message>
    <message>
        <source>names: line %1 of %2: %3</source>
        <translation>names: linha %1 de %2: %3</translation>
    </message>
    <message>
        <source>names: %1 lists no call box</source>
        <translation>names: %1 não inclui nenhuma caixa</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the call box</source>
        <translation>o nome «%1» é demasiado longo para a caixa</translation>
    </message>
    <message>
        <source>the profile could not be read: %1</source>
        <translation>não foi possível ler o perfil: %1</translation>
    </message>
    <message>
        <source>the profile is larger than any profile can be</source>
        <translation>o perfil excede o tamanho máximo de um perfil</translation>
    </message>
    <message>
        <source>the profile is not a JSON object</source>
        <translation>o perfil não é um objeto JSON</translation>
    </message>
    <message>
        <source>format: expected &quot;%1&quot;</source>
        <translation>format: esperado "%1"</translation>
    </message>
    <message>
        <source>version: expected %1</source>
        <translation>version: esperado %1</translation>
    </message>
    <message>
        <source>settings: a settings file is required</source>
        <translation>settings: é necessário um ficheiro de definições</translation>
    </message>
    <message>
        <source>settings: %1 is not a valid settings file: %2</source>
        <translation>settings: %1 não é um ficheiro de definições válido: %2</translation>
    </message>
    <message>
        <source>names: expected an object with a pattern or a csv</source>
        <translation>names: esperado um objeto com pattern ou csv</translation>
    </message>
    <message>
        <source>names: the pattern needs {n}, or give a csv</source>
        <translation>names: pattern tem de conter {n}, ou indique csv</translation>
    </message>
    <message>
        <source>names.start: expected a whole number of 0 or more</source>
        <translation>names.start: esperado um número inteiro igual ou superior a 0</translation>
    </message>
    <message>
        <source>names.digits: expected a whole number from 0 to 9</source>
        <translation>names.digits: esperado um número inteiro de 0 a 9</translation>
    </message>
    <message>
        <source>names.pattern: %1</source>
        <translation>names.pattern: %1</translation>
    </message>
    <message>
        <source>software: expected an object with an image</source>
        <translation>software: esperado um objeto com image</translation>
    </message>
    <message>
        <source>software.image: a software image is required</source>
        <translation>software.image: é necessária uma imagem de software</translation>
    </message>
    <message>
        <source>software.image: %1 can&apos;t be sent to a call box</source>
        <translation>software.image: %1 não pode ser enviado para uma caixa</translation>
    </message>
    <message>
        <source>report: %1 is a folder</source>
        <translation>report: %1 é uma pasta</translation>
    </message>
    <message>
        <source>backups: %1 is not a folder</source>
        <translation>backups: %1 não é uma pasta</translation>
    </message>
    <message>
        <source>language: &quot;%1&quot; is none of %2</source>
        <translation>language: "%1" não é nenhum de %2</translation>
    </message>
    <message>
        <source>messages: expected an object of %1 files</source>
        <translation>messages: esperado um objeto com ficheiros %1</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>chave desconhecida</translation>
    </message>
    <message>
        <source>%1%2: %3; use %4</source>
        <translation>%1%2: %3; use %4</translation>
    </message>
    <message>
        <source>%1%2: %3; did you mean %1%4?</source>
        <translation>%1%2: %3; queria dizer %1%4?</translation>
    </message>
    <message>
        <source>version %1: made by a newer version of the tool</source>
        <translation>versão %1: criado por uma versão mais recente da ferramenta</translation>
    </message>
    <message>
        <source>names: line %1 of %2 gives %3 no name</source>
        <translation>names: a linha %1 de %2 não dá nome a %3</translation>
    </message>
    <message>
        <source>names: %1 is listed twice in %2, on lines %3 and %4</source>
        <translation>names: %1 aparece duas vezes em %2, nas linhas %3 e %4</translation>
    </message>
    <message>
        <source>names: the name &quot;%1&quot; is given twice in %2, on lines %3 and %4</source>
        <translation>names: o nome «%1» aparece duas vezes em %2, nas linhas %3 e %4</translation>
    </message>
    <message>
        <source>the profile is not JSON: %1 at byte %2</source>
        <translation>o perfil não é JSON: %1 no byte %2</translation>
    </message>
    <message>
        <source>names: give a pattern or a csv, not both</source>
        <translation>names: indique um pattern ou um csv, não ambos</translation>
    </message>
    <message>
        <source>unknown message kind</source>
        <translation>tipo de mensagem desconhecido</translation>
    </message>
    <message>
        <source>settings: %1 gives no call box name; give one there, or give names</source>
        <translation>settings: %1 não dá nome de caixa; indique um aí, ou indique names</translation>
    </message>
    <message>
        <source>lanes: expected a whole number from 0 to %1</source>
        <translation>lanes: espera-se um número inteiro de 0 a %1</translation>
    </message>
    <message>
        <source>label: expected an object with a size</source>
        <translation>label: esperava-se um objeto com um tamanho</translation>
    </message>
    <message>
        <source>label.size: a size is required, as &quot;62x29&quot;</source>
        <translation>label.size: é necessário um tamanho, como «62x29»</translation>
    </message>
    <message>
        <source>label.copies: expected a whole number from 1 to %1</source>
        <translation>label.copies: esperava-se um número inteiro de 1 a %1</translation>
    </message>
    <message>
        <source>label.labels: %1 is not a folder</source>
        <translation>label.labels: %1 não é uma pasta</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds %2, which the call box cannot show</source>
        <translation>o nome «%1» contém %2, que a caixa não consegue mostrar</translation>
    </message>
    <message>
        <source>record: %1 is a folder; give a file or a postgresql:// address</source>
        <translation>record: %1 é uma pasta; indique um ficheiro ou um endereço postgresql://</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>o perfil</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>o ficheiro de definições</translation>
    </message>
    <message>
        <source>the names list</source>
        <translation>a lista de nomes</translation>
    </message>
    <message>
        <source>the software image</source>
        <translation>a imagem do software</translation>
    </message>
    <message>
        <source>the message %1</source>
        <translation>a mensagem %1</translation>
    </message>
    <message>
        <source>%1: %2 is %3 as well; the station would write over what it reads</source>
        <translation>%1: %2 é também %3; a estação escreveria sobre o que lê</translation>
    </message>
    <message>
        <source>record: give a file or a postgresql:// address, or leave the key out</source>
        <translation>record: indique um ficheiro ou um endereço postgresql://, ou omita a chave</translation>
    </message>
</context>
<context>
    <name>ToolsSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select Language *</source>
        <translation>Idioma *</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar definições</translation>
    </message>
</context>
<context>
    <name>TransferOutcomeView</name>
    <message>
        <source>Connect the call box and read it again.</source>
        <translation>Ligue a caixa e volte a lê-la.</translation>
    </message>
    <message>
        <source>The settings were not deployed. Connect the call box and deploy them again.</source>
        <translation>As definições não foram implementadas. Ligue a caixa e implemente-as novamente.</translation>
    </message>
    <message>
        <source>The software update did not finish. Connect the call box and start the update again.</source>
        <translation>A atualização do software não terminou. Ligue a caixa e inicie novamente a atualização.</translation>
    </message>
    <message>
        <source>The message was not uploaded. Connect the call box and upload it again.</source>
        <translation>A mensagem não foi carregada. Ligue a caixa e carregue-a novamente.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source> is updated with latest software</source>
        <translation> está atualizada com o software mais recente</translation>
    </message>
    <message>
        <source> deployment successful</source>
        <translation> : implementação concluída</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Updating</source>
        <translation>A atualizar</translation>
    </message>
    <message>
        <source> with latest software</source>
        <translation> com o software mais recente</translation>
    </message>
    <message>
        <source>Deploying</source>
        <translation>A implementar</translation>
    </message>
    <message>
        <source> configuration and settings</source>
        <translation> : configuração e definições</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>Please ensure that the software version you select is correct.</source>
        <translation>Certifique-se de que a versão de software selecionada é a correta.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Compreendi</translation>
    </message>
</context>
<context>
    <name>Updated</name>
    <message>
        <source>VR520X - RID48023038jk is updated with latest software</source>
        <translation>VR520X - RID48023038jk está atualizada com o software mais recente</translation>
    </message>
    <message>
        <source>To complete the process, reboot your device by unplugging the USB-C cable and the plugging the power supply back in</source>
        <translation>Para terminar, reinicie o dispositivo: desligue o cabo USB-C e volte a ligar a alimentação</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Compreendi</translation>
    </message>
    <message>
        <source>Provision another Call Box</source>
        <translation>Configurar outra caixa de chamada</translation>
    </message>
</context>
<context>
    <name>Updating</name>
    <message>
        <source>Updating VR520X - RID48023038jk with latest software</source>
        <translation>A atualizar VR520X - RID48023038jk com o software mais recente</translation>
    </message>
    <message>
        <source>Do not remove the USB-C connection</source>
        <translation>Não desligue o cabo USB-C</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Faltam cerca de %1 s</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Faltam cerca de %1 min</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Faltam cerca de %1 min %2 s</translation>
    </message>
</context>
</TS>
