"""A speech server for Orca that speaks nowhere.

Orca loads it by name (speechServerFactory in its settings). Every utterance is written, one
line each and flushed at once, to the file named by VALDARA_SPEECH_LOG, so a test can wait for
what Orca says instead of waiting for a sound device that a headless session does not have.
"""

import os

from orca import speechserver


def _log(kind, text):
    path = os.environ.get("VALDARA_SPEECH_LOG")
    if not path or not text:
        return
    with open(path, "a", encoding="utf-8") as out:
        out.write("SPEECH OUTPUT: %r%s\n" % (text, "" if kind == "speak" else " (%s)" % kind))


def _sayAll(utteranceIterator, progressCallback):
    for context, _acss in utteranceIterator:
        _log("speak", context.utterance)
        progressCallback(context, speechserver.SayAllContext.PROGRESS)
    return True


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return [speechserver.VoiceFamily({"name": "silent", "lang": "ru", "dialect": "",
                                          "variant": None})]

    def speak(self, text=None, acss=None, interrupt=True):
        _log("speak", text)

    def speakCharacter(self, character, acss=None):
        _log("character", character)

    def speakKeyEvent(self, event, acss=None):
        _log("key", getattr(event, "event_string", ""))

    def sayAll(self, utteranceIterator, progressCallback):
        _sayAll(utteranceIterator, progressCallback)

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
