#!/usr/bin/env python3
"""A throw-away SMTP server for the tests, on 127.0.0.1 only.

    smtp_test_server.py FOLDER USER PASSWORD [starttls | tls]

Prints the port it listens on, then keeps every message it is given as
FOLDER/NNN.json (envelope, headers, decoded body) with its attachments
beside it, until its standard input closes. Logins other than USER with
PASSWORD are refused; recipients at the domain "recusa.test" are refused. With "starttls" the
server has a certificate of its own for 127.0.0.1 (FOLDER/cert.pem, made
with openssl) and takes a login only after STARTTLS; with "tls" it speaks
TLS from the first byte (SMTPS).
"""
import email
import json
import os
import socket
import ssl
import subprocess
import sys
from email import policy

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

folder, user, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()


class Handler:
    def __init__(self):
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().endswith("@recusa.test"):
            return "550 5.1.1 Caixa postal inexistente"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        stem = os.path.join(folder, "%03d" % self.count)
        msg = email.message_from_bytes(envelope.content, policy=policy.default)
        info = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "header_names": [k for k in msg.keys()],
            "from": str(msg["From"]),
            "to": str(msg["To"]),
            "subject": str(msg["Subject"]),
            "body": "",
            "attachments": [],
        }
        for i, part in enumerate(msg.walk()):
            if part.is_multipart():
                continue
            if part.get_content_disposition() == "attachment":
                path = "%s_%d.bin" % (stem, i)
                with open(path, "wb") as f:
                    f.write(part.get_payload(decode=True))
                info["attachments"].append({"filename": part.get_filename(),
                                            "content_type": part.get_content_type(),
                                            "path": path})
            elif part.get_content_type() == "text/plain":
                info["body"] = part.get_content()
        with open(stem + ".tmp", "w", encoding="utf-8") as f:
            json.dump(info, f, ensure_ascii=False)
        os.rename(stem + ".tmp", stem + ".json")
        return "250 Mensagem aceita"


def authenticate(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login == user
          and auth_data.password == password)
    return AuthResult(success=ok, handled=False)


probe = socket.socket()
probe.bind(("127.0.0.1", 0))
port = probe.getsockname()[1]
probe.close()
tls = {}
mode = sys.argv[4] if len(sys.argv) > 4 else ""
if mode in ("starttls", "tls"):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    if mode == "starttls":
        tls = {"tls_context": context, "require_starttls": True, "auth_require_tls": True}
    else:
        tls = {"ssl_context": context, "auth_require_tls": False}
else:
    tls = {"auth_require_tls": False}
controller = Controller(Handler(), hostname="127.0.0.1", port=port,
                        authenticator=authenticate, auth_required=True, **tls)
controller.start()
print(port, flush=True)
sys.stdin.read()
controller.stop()
