<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BoxHistoryDialog</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Lane</source>
        <translation>Lane</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>History of %1</translation>
    </message>
    <message>
        <source>The record has no call box %1.</source>
        <translation>The record has no call box %1.</translation>
    </message>
    <message>
        <source>%1: no name bound to it</source>
        <translation>%1: no name bound to it</translation>
    </message>
    <message>
        <source>No backup.</source>
        <translation>No backup.</translation>
    </message>
    <message>
        <source>Backups, newest first:</source>
        <translation>Backups, newest first:</translation>
    </message>
    <message>
        <source>The record can&apos;t be read.</source>
        <translation>The record can't be read.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Not made: %1</source>
        <translation>Not made: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>A transfer to the call box is running. Closing now stops it and can leave the call box without working software.</source>
        <translation>A transfer to the call box is running. Closing now stops it and can leave the call box without working software.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Stop and Close</translation>
    </message>
    <message>
        <source>Keep Running</source>
        <translation>Keep Running</translation>
    </message>
    <message>
        <source>The station is waiting for call boxes. Closing stops the station.</source>
        <translation>The station is waiting for call boxes. Closing stops the station.</translation>
    </message>
    <message>
        <source>The station is provisioning:
%1
Closing now stops it in the middle: the report marks it cancelled and it must be provisioned again.</source>
        <translation>The station is provisioning:
%1
Closing now stops it in the middle: the report marks it cancelled and it must be provisioned again.</translation>
    </message>
    <message>
        <source>The station is provisioning:
%1
Stopping now leaves it half done: the report marks it cancelled and it must be provisioned again.</source>
        <translation>The station is provisioning:
%1
Stopping now leaves it half done: the report marks it cancelled and it must be provisioned again.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1, step: %2</source>
        <translation>%1, step: %2</translation>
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
        <translation>Deploy Settings</translation>
    </message>
    <message>
        <source>Software Version vr5.01x</source>
        <translation>Software Version vr5.01x</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Update Software</translation>
    </message>
    <message>
        <source>Call Box Info &amp; Settings</source>
        <translation>Call Box Info &amp; Settings</translation>
    </message>
    <message>
        <source>Profile ID *</source>
        <translation>Profile ID *</translation>
    </message>
    <message>
        <source>Call Box Name *</source>
        <translation>Call Box Name *</translation>
    </message>
    <message>
        <source>The call box name exceeds the display limit. Please re-enter.</source>
        <translation>The call box name exceeds the display limit. Please re-enter.</translation>
    </message>
    <message>
        <source>Call Box Mode *</source>
        <translation>Call Box Mode *</translation>
    </message>
    <message>
        <source>1-Way Help Button</source>
        <translation>1-Way Help Button</translation>
    </message>
    <message>
        <source>2-Way Call Box</source>
        <translation>2-Way Call Box</translation>
    </message>
    <message>
        <source>Base Station</source>
        <translation>Base Station</translation>
    </message>
    <message>
        <source>Top Programmable Button *</source>
        <translation>Top Programmable Button *</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>End alert or call</source>
        <translation>End alert or call</translation>
    </message>
    <message>
        <source>Volume *</source>
        <translation>Volume *</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation>Level 6</translation>
    </message>
    <message>
        <source>Level 7</source>
        <translation>Level 7</translation>
    </message>
    <message>
        <source>Level 8</source>
        <translation>Level 8</translation>
    </message>
    <message>
        <source>Level 9</source>
        <translation>Level 9</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Level 10</translation>
    </message>
    <message>
        <source>Brightness *</source>
        <translation>Brightness *</translation>
    </message>
    <message>
        <source>Level 0</source>
        <translation>Level 0</translation>
    </message>
    <message>
        <source>Contrast *</source>
        <translation>Contrast *</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Call Settings</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Set Defaults</translation>
    </message>
    <message>
        <source>Select Channel *</source>
        <translation>Select Channel *</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Channel 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Channel 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Channel 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Channel 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Channel 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Channel 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Channel 10</translation>
    </message>
    <message>
        <source>Call Cycle (1-30 times) *</source>
        <translation>Call Cycle (1-30 times) *</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 time</translation>
    </message>
    <message>
        <source>2 times</source>
        <translation>2 times</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 times</translation>
    </message>
    <message>
        <source>4 times</source>
        <translation>4 times</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 times</translation>
    </message>
    <message>
        <source>6 times</source>
        <translation>6 times</translation>
    </message>
    <message>
        <source>7 times</source>
        <translation>7 times</translation>
    </message>
    <message>
        <source>8 times</source>
        <translation>8 times</translation>
    </message>
    <message>
        <source>9 times</source>
        <translation>9 times</translation>
    </message>
    <message>
        <source>10 times</source>
        <translation>10 times</translation>
    </message>
    <message>
        <source>11 times</source>
        <translation>11 times</translation>
    </message>
    <message>
        <source>12 times</source>
        <translation>12 times</translation>
    </message>
    <message>
        <source>13 times</source>
        <translation>13 times</translation>
    </message>
    <message>
        <source>14 times</source>
        <translation>14 times</translation>
    </message>
    <message>
        <source>15 times</source>
        <translation>15 times</translation>
    </message>
    <message>
        <source>16 times</source>
        <translation>16 times</translation>
    </message>
    <message>
        <source>17 times</source>
        <translation>17 times</translation>
    </message>
    <message>
        <source>18 times</source>
        <translation>18 times</translation>
    </message>
    <message>
        <source>19 times</source>
        <translation>19 times</translation>
    </message>
    <message>
        <source>20 times</source>
        <translation>20 times</translation>
    </message>
    <message>
        <source>21 times</source>
        <translation>21 times</translation>
    </message>
    <message>
        <source>22 times</source>
        <translation>22 times</translation>
    </message>
    <message>
        <source>23 times</source>
        <translation>23 times</translation>
    </message>
    <message>
        <source>24 times</source>
        <translation>24 times</translation>
    </message>
    <message>
        <source>25 times</source>
        <translation>25 times</translation>
    </message>
    <message>
        <source>26 times</source>
        <translation>26 times</translation>
    </message>
    <message>
        <source>27 times</source>
        <translation>27 times</translation>
    </message>
    <message>
        <source>28 times</source>
        <translation>28 times</translation>
    </message>
    <message>
        <source>29 times</source>
        <translation>29 times</translation>
    </message>
    <message>
        <source>30 times</source>
        <translation>30 times</translation>
    </message>
    <message>
        <source>Cycle Delay (30-180 seconds) *</source>
        <translation>Cycle Delay (30-180 seconds) *</translation>
    </message>
    <message>
        <source>Channel Ready Delay (8-120 seconds) *</source>
        <translation>Channel Ready Delay (8-120 seconds) *</translation>
    </message>
    <message>
        <source>Hold Off Period (30-180 seconds) *</source>
        <translation>Hold Off Period (30-180 seconds) *</translation>
    </message>
    <message>
        <source>Assurance Message</source>
        <translation>Assurance Message</translation>
    </message>
    <message>
        <source>Set Assurance Message *</source>
        <translation>Set Assurance Message *</translation>
    </message>
    <message>
        <source>Upload Assurance Message</source>
        <translation>Upload Assurance Message</translation>
    </message>
    <message>
        <source>Play Message</source>
        <translation>Play Message</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>Upload Message</source>
        <translation>Upload Message</translation>
    </message>
    <message>
        <source>Radio Message</source>
        <translation>Radio Message</translation>
    </message>
    <message>
        <source>Set Radio Message *</source>
        <translation>Set Radio Message *</translation>
    </message>
    <message>
        <source>Upload Radio Message</source>
        <translation>Upload Radio Message</translation>
    </message>
    <message>
        <source>Battery Message</source>
        <translation>Battery Message</translation>
    </message>
    <message>
        <source>Set Battery Message *</source>
        <translation>Set Battery Message *</translation>
    </message>
    <message>
        <source>Upload Battery Message</source>
        <translation>Upload Battery Message</translation>
    </message>
    <message>
        <source>VR520X - </source>
        <translation>VR520X - </translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>Call All Available</source>
        <translation>Call All Available</translation>
    </message>
    <message>
        <source>Page All Available</source>
        <translation>Page All Available</translation>
    </message>
    <message>
        <source>Private Reply</source>
        <translation>Private Reply</translation>
    </message>
    <message>
        <source>select update software</source>
        <translation>select update software</translation>
    </message>
    <message>
        <source>(*.bin)</source>
        <translation>(*.bin)</translation>
    </message>
    <message>
        <source>Select Audio File</source>
        <translation>Select Audio File</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Load from File</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>The settings file could not be saved.</translation>
    </message>
    <message>
        <source>Save Settings File</source>
        <translation>Save Settings File</translation>
    </message>
    <message>
        <source>Call box settings (*.json)</source>
        <translation>Call box settings (*.json)</translation>
    </message>
    <message>
        <source>Load Settings File</source>
        <translation>Load Settings File</translation>
    </message>
    <message>
        <source>This file is not a valid call box settings file.</source>
        <translation>This file is not a valid call box settings file.</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Mode: %1</translation>
    </message>
    <message>
        <source>the message player could not be loaded</source>
        <translation>the message player could not be loaded</translation>
    </message>
    <message>
        <source>the player did not stop at its end</source>
        <translation>the player did not stop at its end</translation>
    </message>
    <message>
        <source>the player did not start</source>
        <translation>the player did not start</translation>
    </message>
    <message>
        <source>no audio player plugins are installed: install %1</source>
        <translation>no audio player plugins are installed: install %1</translation>
    </message>
    <message>
        <source>the player gave no reason</source>
        <translation>the player gave no reason</translation>
    </message>
</context>
<context>
    <name>ConfigureNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Important Notice</translation>
    </message>
    <message>
        <source>Remember to use the matching faceplate and power source for the currently selected mode for optimal performance and safety.</source>
        <translation>Remember to use the matching faceplate and power source for the currently selected mode for optimal performance and safety.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Go Back</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>On the call box</source>
        <translation>On the call box</translation>
    </message>
    <message>
        <source>After deploying</source>
        <translation>After deploying</translation>
    </message>
    <message>
        <source>Settings that will change: %1</source>
        <translation>Settings that will change: %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>text after the closing quote</source>
        <translation>text after the closing quote</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>a quote inside a field that does not start with one</translation>
    </message>
    <message>
        <source>a quoted field that never ends</source>
        <translation>a quoted field that never ends</translation>
    </message>
</context>
<context>
    <name>DatabaseRecord</name>
    <message>
        <source>The record %1 could not be written</source>
        <translation>The record %1 could not be written</translation>
    </message>
    <message>
        <source>record: %1</source>
        <translation>record: %1</translation>
    </message>
    <message>
        <source>The record %1 is not open</source>
        <translation>The record %1 is not open</translation>
    </message>
    <message>
        <source>report: %1 could not be written: %2</source>
        <translation>report: %1 could not be written: %2</translation>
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
        <translation>Demo mode: the call box is simulated on %1. No real call box is involved.</translation>
    </message>
    <message>
        <source>Demo mode is not available on this platform.</source>
        <translation>Demo mode is not available on this platform.</translation>
    </message>
    <message>
        <source>Unknown demo fault &quot;%1&quot;: expected TYPE:NTH:ACTION[:VALUE], for example C6:2:nack.</source>
        <translation>Unknown demo fault "%1": expected TYPE:NTH:ACTION[:VALUE], for example C6:2:nack.</translation>
    </message>
    <message>
        <source>Demo mode could not open a pseudo-terminal; the tool starts without it.</source>
        <translation>Demo mode could not open a pseudo-terminal; the tool starts without it.</translation>
    </message>
    <message>
        <source>ACTION is one of: %1.</source>
        <translation>ACTION is one of: %1.</translation>
    </message>
</context>
<context>
    <name>FailureSentence</name>
    <message>
        <source>Reading the call box configuration failed. Check the USB-C connection and try again.</source>
        <translation>Reading the call box configuration failed. Check the USB-C connection and try again.</translation>
    </message>
    <message>
        <source>Deploying the settings failed. Check the USB-C connection and try again.</source>
        <translation>Deploying the settings failed. Check the USB-C connection and try again.</translation>
    </message>
    <message>
        <source>The software update failed. Check the USB-C connection and try again.</source>
        <translation>The software update failed. Check the USB-C connection and try again.</translation>
    </message>
    <message>
        <source>Uploading the message failed. Check the USB-C connection and try again.</source>
        <translation>Uploading the message failed. Check the USB-C connection and try again.</translation>
    </message>
    <message>
        <source>The call box port is in use by another program. Close that program and try again.</source>
        <translation>The call box port is in use by another program. Close that program and try again.</translation>
    </message>
    <message>
        <source>Another transfer to the call box is still running. Wait until it ends and try again.</source>
        <translation>Another transfer to the call box is still running. Wait until it ends and try again.</translation>
    </message>
    <message>
        <source>The software file could not be opened. Choose another file and try again.</source>
        <translation>The software file could not be opened. Choose another file and try again.</translation>
    </message>
    <message>
        <source>The software file is empty. Choose another file.</source>
        <translation>The software file is empty. Choose another file.</translation>
    </message>
    <message>
        <source>The software file is too large for the call box.</source>
        <translation>The software file is too large for the call box.</translation>
    </message>
    <message>
        <source>USB-C has been unplugged.</source>
        <translation>USB-C has been unplugged.</translation>
    </message>
    <message>
        <source>No call box found. Connect it with the USB-C cable and try again.</source>
        <translation>No call box found. Connect it with the USB-C cable and try again.</translation>
    </message>
    <message>
        <source>You may not use %1. Install the tool&apos;s package (it grants access), or add your user to the group dialout and log in again.</source>
        <translation>You may not use %1. Install the tool's package (it grants access), or add your user to the group dialout and log in again.</translation>
    </message>
    <message>
        <source>The call box already holds these settings.</source>
        <translation>The call box already holds these settings.</translation>
    </message>
    <message>
        <source>Stopped before the end: provision this call box again.</source>
        <translation>Stopped before the end: provision this call box again.</translation>
    </message>
    <message>
        <source>The station stopped without finishing this call box: power loss or a crash.</source>
        <translation>The station stopped without finishing this call box: power loss or a crash.</translation>
    </message>
    <message>
        <source>The names list gives this call box a name that another call box holds in the record.</source>
        <translation>The names list gives this call box a name that another call box holds in the record.</translation>
    </message>
    <message>
        <source>You may not use %1. Only the user at the computer&apos;s own screen and keyboard, and members of the group dialout, may: log in there, or add your user to the group dialout and log in again.</source>
        <translation>You may not use %1. Only the user at the computer's own screen and keyboard, and members of the group dialout, may: log in there, or add your user to the group dialout and log in again.</translation>
    </message>
    <message>
        <source>There is no port %1. Check the port name, or connect the call box and try again.</source>
        <translation>There is no port %1. Check the port name, or connect the call box and try again.</translation>
    </message>
    <message>
        <source>The call box refused the settings.</source>
        <translation>The call box refused the settings.</translation>
    </message>
    <message>
        <source>The call box refused the software.</source>
        <translation>The call box refused the software.</translation>
    </message>
    <message>
        <source>The call box refused the message.</source>
        <translation>The call box refused the message.</translation>
    </message>
</context>
<context>
    <name>FieldMarks</name>
    <message>
        <source>Differs from the call box, which holds: %1</source>
        <translation>Differs from the call box, which holds: %1</translation>
    </message>
    <message>
        <source>Differs from the call box</source>
        <translation>Differs from the call box</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 is a device, not a file.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file.</source>
        <translation>%1 is a pipe, not a file.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 is a socket, not a file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: nothing was written.</source>
        <translation>%1 is a folder, not a file: nothing was written.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file: nothing was written.</source>
        <translation>%1 is a device, not a file: nothing was written.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file: nothing was written.</source>
        <translation>%1 is a pipe, not a file: nothing was written.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file: nothing was written.</source>
        <translation>%1 is a socket, not a file: nothing was written.</translation>
    </message>
    <message>
        <source>%1 is not a regular file: nothing was written.</source>
        <translation>%1 is not a regular file: nothing was written.</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Start device provisioning by connecting your call box and personal/portable computer with the USB-C cable.</source>
        <translation>Start device provisioning by connecting your call box and personal/portable computer with the USB-C cable.</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Select COM Port</translation>
    </message>
    <message>
        <source>Auto Select Com</source>
        <translation>Auto Select Com</translation>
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
        <translation>Status: Not Connected.</translation>
    </message>
    <message>
        <source>Read to Configure</source>
        <translation>Read to Configure</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>Status: Connected</translation>
    </message>
    <message>
        <source>Status: Not Connected</source>
        <translation>Status: Not Connected</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Reading the call box…</source>
        <translation>Reading the call box…</translation>
    </message>
</context>
<context>
    <name>LabelPage</name>
    <message>
        <source>the font %1 is missing</source>
        <translation>the font %1 is missing</translation>
    </message>
    <message>
        <source>the font %1 could not be loaded</source>
        <translation>the font %1 could not be loaded</translation>
    </message>
    <message>
        <source>the QR code could not be made</source>
        <translation>the QR code could not be made</translation>
    </message>
    <message>
        <source>the page could not be drawn on</source>
        <translation>the page could not be drawn on</translation>
    </message>
    <message>
        <source>the label could not be finished</source>
        <translation>the label could not be finished</translation>
    </message>
</context>
<context>
    <name>LabelProgram</name>
    <message>
        <source>there is no printer &quot;%1&quot;; the printers are: %2</source>
        <translation>there is no printer "%1"; the printers are: %2</translation>
    </message>
    <message>
        <source>the label could not be staged: %1</source>
        <translation>the label could not be staged: %1</translation>
    </message>
    <message>
        <source>the printer %1 refused the label: %2</source>
        <translation>the printer %1 refused the label: %2</translation>
    </message>
    <message>
        <source>the label request is not one</source>
        <translation>the label request is not one</translation>
    </message>
</context>
<context>
    <name>LabelSetup</name>
    <message>
        <source>expected width x height in millimetres, as 62x29</source>
        <translation>expected width x height in millimetres, as 62x29</translation>
    </message>
    <message>
        <source>each side from %1 to %2 millimetres</source>
        <translation>each side from %1 to %2 millimetres</translation>
    </message>
    <message>
        <source>the label program gave no reason</source>
        <translation>the label program gave no reason</translation>
    </message>
</context>
<context>
    <name>LaneTile</name>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>link to the call box</source>
        <translation>link to the call box</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>port in use</source>
        <translation>port in use</translation>
    </message>
    <message>
        <source>call box unplugged</source>
        <translation>call box unplugged</translation>
    </message>
    <message>
        <source>no call box on the port</source>
        <translation>no call box on the port</translation>
    </message>
    <message>
        <source>no permission for the port</source>
        <translation>no permission for the port</translation>
    </message>
    <message>
        <source>stopped before the end</source>
        <translation>stopped before the end</translation>
    </message>
    <message>
        <source>a wrong request</source>
        <translation>a wrong request</translation>
    </message>
    <message>
        <source>Lane %1</source>
        <translation>Lane %1</translation>
    </message>
    <message>
        <source>Lane %1 · %2</source>
        <translation>Lane %1 · %2</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, %2 left</translation>
    </message>
    <message>
        <source>On this box: %1</source>
        <translation>On this box: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Cause: %1</translation>
    </message>
    <message>
        <source>call box already in another lane</source>
        <translation>call box already in another lane</translation>
    </message>
    <message>
        <source>station stopped: power loss or a crash</source>
        <translation>station stopped: power loss or a crash</translation>
    </message>
    <message>
        <source>name held by another call box</source>
        <translation>name held by another call box</translation>
    </message>
    <message>
        <source>no such printer</source>
        <translation>no such printer</translation>
    </message>
    <message>
        <source>the printer refused it</source>
        <translation>the printer refused it</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>its file could not be written</source>
        <translation>its file could not be written</translation>
    </message>
    <message>
        <source>the label program is missing</source>
        <translation>the label program is missing</translation>
    </message>
    <message>
        <source>the label program failed</source>
        <translation>the label program failed</translation>
    </message>
    <message>
        <source>Printing the label…</source>
        <translation>Printing the label…</translation>
    </message>
    <message>
        <source>Label printed</source>
        <translation>Label printed</translation>
    </message>
    <message>
        <source>No label: %1</source>
        <translation>No label: %1</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <source>refused by the call box</source>
        <translation>refused by the call box</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The language files were not found. The interface stays in its current language.</source>
        <translation>The language files were not found. The interface stays in its current language.</translation>
    </message>
</context>
<context>
    <name>MenuNavigation</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Home / Configure Call Box</source>
        <translation>Home / Configure Call Box</translation>
    </message>
    <message>
        <source>Configure Call Box</source>
        <translation>Configure Call Box</translation>
    </message>
    <message>
        <source>Programming Tools Settings</source>
        <translation>Programming Tools Settings</translation>
    </message>
    <message>
        <source>Provision Many</source>
        <translation>Provision Many</translation>
    </message>
    <message>
        <source>Home / Updating Software</source>
        <translation>Home / Updating Software</translation>
    </message>
    <message>
        <source>Updating Software</source>
        <translation>Updating Software</translation>
    </message>
    <message>
        <source>Home / Configure Call Box / Deployment</source>
        <translation>Home / Configure Call Box / Deployment</translation>
    </message>
    <message>
        <source>Deployment</source>
        <translation>Deployment</translation>
    </message>
    <message>
        <source>Home / Provision Many</source>
        <translation>Home / Provision Many</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>The file could not be read as audio. Choose another file.</source>
        <translation>The file could not be read as audio. Choose another file.</translation>
    </message>
    <message>
        <source>Audio file duration must not exceed 10 seconds. Please select another file.</source>
        <translation>Audio file duration must not exceed 10 seconds. Please select another file.</translation>
    </message>
    <message>
        <source>The audio file holds no sound. Choose another file.</source>
        <translation>The audio file holds no sound. Choose another file.</translation>
    </message>
    <message>
        <source>The audio converter of this installation could not be loaded. Reinstall the tool.</source>
        <translation>The audio converter of this installation could not be loaded. Reinstall the tool.</translation>
    </message>
</context>
<context>
    <name>MessageNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Important Notice</translation>
    </message>
    <message>
        <source>Please ensure that the file you select is correct.</source>
        <translation>Please ensure that the file you select is correct.</translation>
    </message>
    <message>
        <source>Uploading Progress:</source>
        <translation>Uploading Progress:</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Go Back</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
</context>
<context>
    <name>MessageSlot</name>
    <message>
        <source>Assurance message</source>
        <translation>Assurance message</translation>
    </message>
    <message>
        <source>Radio message</source>
        <translation>Radio message</translation>
    </message>
    <message>
        <source>Battery message</source>
        <translation>Battery message</translation>
    </message>
    <message>
        <source>This message could not be played: %1.</source>
        <translation>This message could not be played: %1.</translation>
    </message>
</context>
<context>
    <name>PostgresRecord</name>
    <message>
        <source>this PC&apos;s socket</source>
        <translation>this PC's socket</translation>
    </message>
    <message>
        <source>the login name</source>
        <translation>the login name</translation>
    </message>
    <message>
        <source>The record %1 (server %2, user %3): %4</source>
        <translation>The record %1 (server %2, user %3): %4</translation>
    </message>
    <message>
        <source>the lock of station %1 is held by another session</source>
        <translation>the lock of station %1 is held by another session</translation>
    </message>
</context>
<context>
    <name>ProcessLabelPrinter</name>
    <message>
        <source>the label program %1 is not installed</source>
        <translation>the label program %1 is not installed</translation>
    </message>
    <message>
        <source>the label program %1 could not be started: %2</source>
        <translation>the label program %1 could not be started: %2</translation>
    </message>
    <message>
        <source>the label program did not finish within %1 s</source>
        <translation>the label program did not finish within %1 s</translation>
    </message>
    <message>
        <source>the label program stopped: %1</source>
        <translation>the label program stopped: %1</translation>
    </message>
    <message>
        <source>the label program gave no PDF</source>
        <translation>the label program gave no PDF</translation>
    </message>
    <message>
        <source>the label program answered nonsense (exit code %1): %2</source>
        <translation>the label program answered nonsense (exit code %1): %2</translation>
    </message>
    <message>
        <source>the label program&apos;s answer and exit code %1 disagree</source>
        <translation>the label program's answer and exit code %1 disagree</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>the folder %1 could not be made</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;: this computer has no printer</source>
        <translation>there is no printer "%1": this computer has no printer</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;; the printers are: %2</source>
        <translation>there is no printer "%1"; the printers are: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>the folder %1 is not writable</translation>
    </message>
</context>
<context>
    <name>ProfileSummary</name>
    <message>
        <source>%1 (every call box)</source>
        <translation>%1 (every call box)</translation>
    </message>
    <message>
        <source>from %1: %2</source>
        <translation>from %1: %2</translation>
    </message>
    <message>
        <source>each call box keeps its own</source>
        <translation>each call box keeps its own</translation>
    </message>
</context>
<context>
    <name>ProgrammingTool</name>
    <message>
        <source> | VR520X Programming Tool</source>
        <translation> | VR520X Programming Tool</translation>
    </message>
    <message>
        <source> Home</source>
        <translation> Home</translation>
    </message>
    <message>
        <source> Configure Call Box</source>
        <translation> Configure Call Box</translation>
    </message>
    <message>
        <source> Programming 
 Tools Settings</source>
        <translation> Programming 
 Tools Settings</translation>
    </message>
    <message>
        <source>Path / Page</source>
        <translation>Path / Page</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No Available COM Port</source>
        <translation>No Available COM Port</translation>
    </message>
    <message>
        <source> Provision Many</source>
        <translation> Provision Many</translation>
    </message>
</context>
<context>
    <name>ProvisionPage</name>
    <message>
        <source>Assurance message</source>
        <translation>Assurance message</translation>
    </message>
    <message>
        <source>Radio message</source>
        <translation>Radio message</translation>
    </message>
    <message>
        <source>Battery message</source>
        <translation>Battery message</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Provision call box after call box from one profile: choose the profile, press Start, then connect each call box in turn.</source>
        <translation>Provision call box after call box from one profile: choose the profile, press Start, then connect each call box in turn.</translation>
    </message>
    <message>
        <source>Choose Profile</source>
        <translation>Choose Profile</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Retry Failed</translation>
    </message>
    <message>
        <source>No profile chosen</source>
        <translation>No profile chosen</translation>
    </message>
    <message>
        <source>Provisioning profile (*.json)</source>
        <translation>Provisioning profile (*.json)</translation>
    </message>
    <message>
        <source>This profile can&apos;t be used.</source>
        <translation>This profile can't be used.</translation>
    </message>
    <message>
        <source>Press Start to provision call boxes.</source>
        <translation>Press Start to provision call boxes.</translation>
    </message>
    <message>
        <source>Choose a profile.</source>
        <translation>Choose a profile.</translation>
    </message>
    <message>
        <source>Settings: %1, %2</source>
        <translation>Settings: %1, %2</translation>
    </message>
    <message>
        <source>Name of the next call box: %1</source>
        <translation>Name of the next call box: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Language: %1</translation>
    </message>
    <message>
        <source>each call box keeps its own</source>
        <translation>each call box keeps its own</translation>
    </message>
    <message>
        <source>Messages: %1</source>
        <translation>Messages: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Software: not updated</source>
        <translation>Software: not updated</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Software: %1</translation>
    </message>
    <message>
        <source>Software: %1 (call boxes at %2 are skipped)</source>
        <translation>Software: %1 (call boxes at %2 are skipped)</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Report: %1</translation>
    </message>
    <message>
        <source>from %1 (call boxes listed: %2)</source>
        <translation>from %1 (call boxes listed: %2)</translation>
    </message>
    <message>
        <source>Every call box gets:</source>
        <translation>Every call box gets:</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Open Report</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>Open Backups Folder</translation>
    </message>
    <message>
        <source>There is no report yet: %1</source>
        <translation>There is no report yet: %1</translation>
    </message>
    <message>
        <source>No program of the desktop could open %1.</source>
        <translation>No program of the desktop could open %1.</translation>
    </message>
    <message>
        <source>There are no backups yet: %1</source>
        <translation>There are no backups yet: %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 done</translation>
    </message>
    <message>
        <source>History:</source>
        <translation>History:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Type or scan a call box&apos;s serial number and press Return to see what the record holds of it.</source>
        <translation>Type or scan a call box's serial number and press Return to see what the record holds of it.</translation>
    </message>
    <message>
        <source>The report could not be made from the record.</source>
        <translation>The report could not be made from the record.</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Show Profile</translation>
    </message>
    <message>
        <source>Hide Profile</source>
        <translation>Hide Profile</translation>
    </message>
    <message>
        <source>OK: %1 · Failed: %2 · Failed attempts: %3 · %4 call boxes an hour</source>
        <translation>OK: %1 · Failed: %2 · Failed attempts: %3 · %4 call boxes an hour</translation>
    </message>
    <message>
        <source>Profile %1 · next name: %2</source>
        <translation>Profile %1 · next name: %2</translation>
    </message>
</context>
<context>
    <name>ProvisionRecord</name>
    <message>
        <source>The record %1: %2</source>
        <translation>The record %1: %2</translation>
    </message>
    <message>
        <source>%1: not a provisioning record (no schema version)</source>
        <translation>%1: not a provisioning record (no schema version)</translation>
    </message>
    <message>
        <source>%1: record version %2: made by a newer version of the tool</source>
        <translation>%1: record version %2: made by a newer version of the tool</translation>
    </message>
    <message>
        <source>The record %1: no station started</source>
        <translation>The record %1: no station started</translation>
    </message>
    <message>
        <source>The record %1: attempt %2 is no longer in progress (a station took this one for stopped)</source>
        <translation>The record %1: attempt %2 is no longer in progress (a station took this one for stopped)</translation>
    </message>
    <message>
        <source>The record %1: no name to take</source>
        <translation>The record %1: no name to take</translation>
    </message>
    <message>
        <source>The record %1 needs Qt&apos;s %2 database driver: install the package %3.</source>
        <translation>The record %1 needs Qt's %2 database driver: install the package %3.</translation>
    </message>
    <message>
        <source>The record&apos;s address holds a password. Leave it out: the password goes in ~/.pgpass, PGPASSFILE, PGPASSWORD or a service file.</source>
        <translation>The record's address holds a password. Leave it out: the password goes in ~/.pgpass, PGPASSFILE, PGPASSWORD or a service file.</translation>
    </message>
    <message>
        <source>The record&apos;s address: the value of %1 may not hold a &quot;;&quot;</source>
        <translation>The record's address: the value of %1 may not hold a ";"</translation>
    </message>
    <message>
        <source>The record&apos;s address: &quot;%1&quot; is no connection keyword</source>
        <translation>The record's address: "%1" is no connection keyword</translation>
    </message>
    <message>
        <source>The record %1 has no attempt of the call box %2</source>
        <translation>The record %1 has no attempt of the call box %2</translation>
    </message>
</context>
<context>
    <name>ProvisioningStation</name>
    <message>
        <source>the station is already running</source>
        <translation>the station is already running</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>The backup %1 could not be written: %2</translation>
    </message>
    <message>
        <source>The serial number %1 is not listed in %2.</source>
        <translation>The serial number %1 is not listed in %2.</translation>
    </message>
    <message>
        <source>The call box reports no known language.</source>
        <translation>The call box reports no known language.</translation>
    </message>
    <message>
        <source>the call box at %1</source>
        <translation>the call box at %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, step %2</translation>
    </message>
    <message>
        <source>The call box %1 is in lane %2 already.</source>
        <translation>The call box %1 is in lane %2 already.</translation>
    </message>
    <message>
        <source>label: labels can&apos;t be made here</source>
        <translation>label: labels can't be made here</translation>
    </message>
    <message>
        <source>%1. The station stopped.</source>
        <translation>%1. The station stopped.</translation>
    </message>
</context>
<context>
    <name>RecordDiff</name>
    <message>
        <source>unknown (%1)</source>
        <translation>unknown (%1)</translation>
    </message>
    <message>
        <source>The call box will be marked as holding its factory settings under a name of its own.</source>
        <translation>The call box will be marked as holding its factory settings under a name of its own.</translation>
    </message>
    <message>
        <source>The call box will no longer be marked as holding its factory settings under a name of its own.</source>
        <translation>The call box will no longer be marked as holding its factory settings under a name of its own.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: missing</source>
        <translation>%1: missing</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1: %2 is not a whole number</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3–%4</source>
        <translation>%1: %2 is outside %3–%4</translation>
    </message>
    <message>
        <source>format: %1 is not %2</source>
        <translation>format: %1 is not %2</translation>
    </message>
    <message>
        <source>version: %1 is not supported</source>
        <translation>version: %1 is not supported</translation>
    </message>
    <message>
        <source>%1: %2 is not text</source>
        <translation>%1: %2 is not text</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB</source>
        <translation>the file is larger than %1 KiB</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>not JSON: %1 at byte %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>Call Box Name</source>
        <translation>Call Box Name</translation>
    </message>
    <message>
        <source>Top Programmable Button</source>
        <translation>Top Programmable Button</translation>
    </message>
    <message>
        <source>Cycle Delay</source>
        <translation>Cycle Delay</translation>
    </message>
    <message>
        <source>Hold Off Period</source>
        <translation>Hold Off Period</translation>
    </message>
    <message>
        <source>Profile ID</source>
        <translation>Profile ID</translation>
    </message>
    <message>
        <source>Call Box Mode</source>
        <translation>Call Box Mode</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Select Channel</source>
        <translation>Select Channel</translation>
    </message>
    <message>
        <source>Call Cycle</source>
        <translation>Call Cycle</translation>
    </message>
    <message>
        <source>Channel Ready Delay</source>
        <translation>Channel Ready Delay</translation>
    </message>
    <message>
        <source>%1: %2 holds %3, which the call box cannot show</source>
        <translation>%1: %2 holds %3, which the call box cannot show</translation>
    </message>
    <message>
        <source>%1: %2 is longer than %3 characters</source>
        <translation>%1: %2 is longer than %3 characters</translation>
    </message>
    <message>
        <source>%1: %2 is too wide for the call box display</source>
        <translation>%1: %2 is too wide for the call box display</translation>
    </message>
    <message>
        <source>%1: %2 is not offered in mode %3</source>
        <translation>%1: %2 is not offered in mode %3</translation>
    </message>
    <message>
        <source>%1: %2 is above %3 (%4)</source>
        <translation>%1: %2 is above %3 (%4)</translation>
    </message>
    <message>
        <source>the file could not be read: %1</source>
        <translation>the file could not be read: %1</translation>
    </message>
    <message>
        <source>version %1: made by a newer version of the tool</source>
        <translation>version %1: made by a newer version of the tool</translation>
    </message>
    <message>
        <source>%1: missing; no call box is deployed without a name</source>
        <translation>%1: missing; no call box is deployed without a name</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Factory Settings Flag</source>
        <translation>Factory Settings Flag</translation>
    </message>
</context>
<context>
    <name>SnackBar</name>
    <message>
        <source>Software version is updated. Reboot your device now.</source>
        <translation>Software version is updated. Reboot your device now.</translation>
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
        <translation>Device settings have been deployed. Reboot your device now.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Settings saved to %1.</translation>
    </message>
    <message>
        <source>Settings loaded from %1.</source>
        <translation>Settings loaded from %1.</translation>
    </message>
    <message>
        <source>The message was uploaded to the call box.</source>
        <translation>The message was uploaded to the call box.</translation>
    </message>
</context>
<context>
    <name>SqliteRecord</name>
    <message>
        <source>The record %1 is on a network share (%2), where a record file is not safe. Keep it on this PC&apos;s own disk; to share a record between PCs, give the address of a PostgreSQL server (postgresql://user@server/database).</source>
        <translation>The record %1 is on a network share (%2), where a record file is not safe. Keep it on this PC's own disk; to share a record between PCs, give the address of a PostgreSQL server (postgresql://user@server/database).</translation>
    </message>
    <message>
        <source>the file system does not take a write-ahead log</source>
        <translation>the file system does not take a write-ahead log</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Reads, edits and deploys the configuration of a VR520X call box, uploads its spoken messages and updates its software.</source>
        <translation>Reads, edits and deploys the configuration of a VR520X call box, uploads its spoken messages and updates its software.</translation>
    </message>
    <message>
        <source>Work against a simulated call box instead of a real one.</source>
        <translation>Work against a simulated call box instead of a real one.</translation>
    </message>
    <message>
        <source>Make the simulated call box misbehave, for example C6:2:nack (refuse the second packet of a software update). Written TYPE:NTH:ACTION[:VALUE] as for callbox-sim --fault; may be repeated. Implies --demo.</source>
        <translation>Make the simulated call box misbehave, for example C6:2:nack (refuse the second packet of a software update). Written TYPE:NTH:ACTION[:VALUE] as for callbox-sim --fault; may be repeated. Implies --demo.</translation>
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
        <translation>Stopped: %1 done, %2 OK, %3 failed.</translation>
    </message>
    <message>
        <source>Retrying %1: connect them in any lane.</source>
        <translation>Retrying %1: connect them in any lane.</translation>
    </message>
    <message>
        <source>Running: %1 of %2 lanes busy.</source>
        <translation>Running: %1 of %2 lanes busy.</translation>
    </message>
    <message>
        <source>No failed call boxes left: waiting for new call boxes.</source>
        <translation>No failed call boxes left: waiting for new call boxes.</translation>
    </message>
    <message>
        <source>Waiting for call boxes (lanes: %1).</source>
        <translation>Waiting for call boxes (lanes: %1).</translation>
    </message>
    <message>
        <source>Waiting for call boxes.</source>
        <translation>Waiting for call boxes.</translation>
    </message>
</context>
<context>
    <name>StationLane</name>
    <message>
        <source>Connect a call box</source>
        <translation>Connect a call box</translation>
    </message>
    <message>
        <source>Done: unplug the call box</source>
        <translation>Done: unplug the call box</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>Not retried: it did not fail in this run</source>
        <translation>Not retried: it did not fail in this run</translation>
    </message>
    <message>
        <source>Stopped: provision it again</source>
        <translation>Stopped: provision it again</translation>
    </message>
    <message>
        <source>Stopped at %1: provision it again</source>
        <translation>Stopped at %1: provision it again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FAILED</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>STOPPED</translation>
    </message>
</context>
<context>
    <name>StationProfile</name>
    <message>
        <source>%1: %2 does not exist</source>
        <translation>%1: %2 does not exist</translation>
    </message>
    <message>
        <source>%1: %2 is not a readable file</source>
        <translation>%1: %2 is not a readable file</translation>
    </message>
    <message>
        <source>%1: expected a text</source>
        <translation>%1: expected a text</translation>
    </message>
    <message>
        <source>names: %1 could not be read: %2</source>
        <translation>names: %1 could not be read: %2</translation>
    </message>
    <message>
        <source>names: line %1 of %2 is not serial,name</source>
        <translation>names: line %1 of %2 is not serial,name</translation>
    </message>
    <message>
        <source>names: line %1 of %2 has no serial number</source>
        <translation>names: line %1 of %2 has no serial number</translation>
    </message>
    <message>
        <source>names: line %1 of %2: %3</source>
        <translation>names: line %1 of %2: %3</translation>
    </message>
    <message>
        <source>names: %1 lists no call box</source>
        <translation>names: %1 lists no call box</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the call box</source>
        <translation>the name "%1" is too long for the call box</translation>
    </message>
    <message>
        <source>the profile could not be read: %1</source>
        <translation>the profile could not be read: %1</translation>
    </message>
    <message>
        <source>the profile is larger than any profile can be</source>
        <translation>the profile is larger than any profile can be</translation>
    </message>
    <message>
        <source>the profile is not a JSON object</source>
        <translation>the profile is not a JSON object</translation>
    </message>
    <message>
        <source>format: expected &quot;%1&quot;</source>
        <translation>format: expected "%1"</translation>
    </message>
    <message>
        <source>version: expected %1</source>
        <translation>version: expected %1</translation>
    </message>
    <message>
        <source>settings: a settings file is required</source>
        <translation>settings: a settings file is required</translation>
    </message>
    <message>
        <source>settings: %1 is not a valid settings file: %2</source>
        <translation>settings: %1 is not a valid settings file: %2</translation>
    </message>
    <message>
        <source>names: expected an object with a pattern or a csv</source>
        <translation>names: expected an object with a pattern or a csv</translation>
    </message>
    <message>
        <source>names: the pattern needs {n}, or give a csv</source>
        <translation>names: the pattern needs {n}, or give a csv</translation>
    </message>
    <message>
        <source>names.start: expected a whole number of 0 or more</source>
        <translation>names.start: expected a whole number of 0 or more</translation>
    </message>
    <message>
        <source>names.digits: expected a whole number from 0 to 9</source>
        <translation>names.digits: expected a whole number from 0 to 9</translation>
    </message>
    <message>
        <source>names.pattern: %1</source>
        <translation>names.pattern: %1</translation>
    </message>
    <message>
        <source>software: expected an object with an image</source>
        <translation>software: expected an object with an image</translation>
    </message>
    <message>
        <source>software.image: a software image is required</source>
        <translation>software.image: a software image is required</translation>
    </message>
    <message>
        <source>software.image: %1 can&apos;t be sent to a call box</source>
        <translation>software.image: %1 can't be sent to a call box</translation>
    </message>
    <message>
        <source>report: %1 is a folder</source>
        <translation>report: %1 is a folder</translation>
    </message>
    <message>
        <source>backups: %1 is not a folder</source>
        <translation>backups: %1 is not a folder</translation>
    </message>
    <message>
        <source>language: &quot;%1&quot; is none of %2</source>
        <translation>language: "%1" is none of %2</translation>
    </message>
    <message>
        <source>messages: expected an object of %1 files</source>
        <translation>messages: expected an object of %1 files</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>%1%2: %3; use %4</source>
        <translation>%1%2: %3; use %4</translation>
    </message>
    <message>
        <source>%1%2: %3; did you mean %1%4?</source>
        <translation>%1%2: %3; did you mean %1%4?</translation>
    </message>
    <message>
        <source>version %1: made by a newer version of the tool</source>
        <translation>version %1: made by a newer version of the tool</translation>
    </message>
    <message>
        <source>names: line %1 of %2 gives %3 no name</source>
        <translation>names: line %1 of %2 gives %3 no name</translation>
    </message>
    <message>
        <source>names: %1 is listed twice in %2, on lines %3 and %4</source>
        <translation>names: %1 is listed twice in %2, on lines %3 and %4</translation>
    </message>
    <message>
        <source>names: the name &quot;%1&quot; is given twice in %2, on lines %3 and %4</source>
        <translation>names: the name "%1" is given twice in %2, on lines %3 and %4</translation>
    </message>
    <message>
        <source>the profile is not JSON: %1 at byte %2</source>
        <translation>the profile is not JSON: %1 at byte %2</translation>
    </message>
    <message>
        <source>names: give a pattern or a csv, not both</source>
        <translation>names: give a pattern or a csv, not both</translation>
    </message>
    <message>
        <source>unknown message kind</source>
        <translation>unknown message kind</translation>
    </message>
    <message>
        <source>settings: %1 gives no call box name; give one there, or give names</source>
        <translation>settings: %1 gives no call box name; give one there, or give names</translation>
    </message>
    <message>
        <source>lanes: expected a whole number from 0 to %1</source>
        <translation>lanes: expected a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>label: expected an object with a size</source>
        <translation>label: expected an object with a size</translation>
    </message>
    <message>
        <source>label.size: a size is required, as &quot;62x29&quot;</source>
        <translation>label.size: a size is required, as "62x29"</translation>
    </message>
    <message>
        <source>label.copies: expected a whole number from 1 to %1</source>
        <translation>label.copies: expected a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>label.labels: %1 is not a folder</source>
        <translation>label.labels: %1 is not a folder</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds %2, which the call box cannot show</source>
        <translation>the name "%1" holds %2, which the call box cannot show</translation>
    </message>
    <message>
        <source>record: %1 is a folder; give a file or a postgresql:// address</source>
        <translation>record: %1 is a folder; give a file or a postgresql:// address</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>the profile</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>the settings file</translation>
    </message>
    <message>
        <source>the names list</source>
        <translation>the names list</translation>
    </message>
    <message>
        <source>the software image</source>
        <translation>the software image</translation>
    </message>
    <message>
        <source>the message %1</source>
        <translation>the message %1</translation>
    </message>
    <message>
        <source>%1: %2 is %3 as well; the station would write over what it reads</source>
        <translation>%1: %2 is %3 as well; the station would write over what it reads</translation>
    </message>
    <message>
        <source>record: give a file or a postgresql:// address, or leave the key out</source>
        <translation>record: give a file or a postgresql:// address, or leave the key out</translation>
    </message>
</context>
<context>
    <name>ToolsSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Language Settings</translation>
    </message>
    <message>
        <source>Select Language *</source>
        <translation>Select Language *</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Save Settings</translation>
    </message>
</context>
<context>
    <name>TransferOutcomeView</name>
    <message>
        <source>Connect the call box and read it again.</source>
        <translation>Connect the call box and read it again.</translation>
    </message>
    <message>
        <source>The settings were not deployed. Connect the call box and deploy them again.</source>
        <translation>The settings were not deployed. Connect the call box and deploy them again.</translation>
    </message>
    <message>
        <source>The software update did not finish. Connect the call box and start the update again.</source>
        <translation>The software update did not finish. Connect the call box and start the update again.</translation>
    </message>
    <message>
        <source>The message was not uploaded. Connect the call box and upload it again.</source>
        <translation>The message was not uploaded. Connect the call box and upload it again.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> is updated with latest software</source>
        <translation> is updated with latest software</translation>
    </message>
    <message>
        <source> deployment successful</source>
        <translation> deployment successful</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source> with latest software</source>
        <translation> with latest software</translation>
    </message>
    <message>
        <source>Deploying</source>
        <translation>Deploying</translation>
    </message>
    <message>
        <source> configuration and settings</source>
        <translation> configuration and settings</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Important Notice</source>
        <translation>Important Notice</translation>
    </message>
    <message>
        <source>Please ensure that the software version you select is correct.</source>
        <translation>Please ensure that the software version you select is correct.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Go Back</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
</context>
<context>
    <name>Updated</name>
    <message>
        <source>VR520X - RID48023038jk is updated with latest software</source>
        <translation>VR520X - RID48023038jk is updated with latest software</translation>
    </message>
    <message>
        <source>To complete the process, reboot your device by unplugging the USB-C cable and the plugging the power supply back in</source>
        <translation>To complete the process, reboot your device by unplugging the USB-C cable and the plugging the power supply back in</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
    <message>
        <source>Provision another Call Box</source>
        <translation>Provision another Call Box</translation>
    </message>
</context>
<context>
    <name>Updating</name>
    <message>
        <source>Updating VR520X - RID48023038jk with latest software</source>
        <translation>Updating VR520X - RID48023038jk with latest software</translation>
    </message>
    <message>
        <source>Do not remove the USB-C connection</source>
        <translation>Do not remove the USB-C connection</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>About %1 s left</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>About %1 min left</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>About %1 min %2 s left</translation>
    </message>
</context>
</TS>
